// The cloud-sync record of GameRecord: built from the local progress, merged back after a
// download.
#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/owned_items.h"
#include "data/pref_keys.h"
#include "data/sync_record.h"
#include "engine/core/log.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// The first four challenges sync their highest passed level; the fifth syncs its best score
// instead. The first constant also sizes the array in RestoreRecordData.
constexpr int kSyncedChallenges = 4;
constexpr int kScoredChallenge = 5;

// Lists the owned values in rising order, such as "0,2,5", or an empty text when none is owned.
// OwnListed reads the same form back, so the enumeration values must stay stable between devices.
template <class Enum>
std::string OwnedNumbers(int count, bool (*isOwned)(Enum)) {
    std::string text;
    for (int v = 0; v < count; ++v) {
        if (!isOwned(static_cast<Enum>(v))) continue;
        if (!text.empty()) text += ",";
        text += std::to_string(v);
    }
    return text;
}

// Marks each listed number owned; entries that are not numbers of the enumeration are skipped.
template <class Enum>
void OwnListed(const std::string& list, int count, void (*own)(Enum), const char* what) {
    std::stringstream parts(list);
    std::string part;
    while (std::getline(parts, part, ',')) {
        int v = -1;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The whole entry must be a number: "3x", " 3" and the empty entry in "1,,2" are refused.
        // The range check comes before the cast, so no value outside the enumeration reaches the
        // owner call.
        if (ec != std::errc{} || ptr != part.data() + part.size() || v < 0 || v >= count) {
            Log::Warning(std::string("sync record: skipped ") + what + " entry '" + part + "'");
            continue;
        }
        own(static_cast<Enum>(v));
    }
}

// Without a catalogue the answer is 0, which a restore treats as no progress.
int ChallengePassed(int id) {
    ChallengeInfos* c = ChallengeInfos::Instance();
    return c ? c->GetMaxPassedLevel(id) : 0;
}

}  // namespace

// Reads the normal progress field directly, since MaxPassedLevel would put -1 in the record during
// a challenge.
std::string GameRecord::GetRecordString() {
    SyncRecord r;
    r.passed_level = mNormalMaxPassedLevel;
    r.coins = StoredCoins();
    r.passed_chl_1 = ChallengePassed(1);
    r.passed_chl_2 = ChallengePassed(2);
    r.passed_chl_3 = ChallengePassed(3);
    r.passed_chl_4 = ChallengePassed(4);
    r.score_chl_5 = GetMaxScore(kScoredChallenge);
    r.paid_skin_candy = OwnedItems::IsPaidForSkin(SceneSkinType::Candy);
    r.paid_skin_sky = OwnedItems::IsPaidForSkin(SceneSkinType::Sky);
    r.paid_balls = OwnedNumbers<BallType>(kBallTypeCount, &OwnedItems::IsPaidForBall);
    r.paid_colors = OwnedNumbers<InkColorType>(kInkColorTypeCount, &OwnedItems::IsPaidForColor);
    return r.ToJson();
}

// The record is merged only when its passed level is beyond the local one; otherwise its coins,
// challenges and purchases are left alone too. A readable record is reported as loaded in both
// cases.
void GameRecord::RestoreRecordData(const std::string& recordString) {
    // A text that is not a JSON object is treated like an empty one: nothing changes.
    auto read = SyncRecord::FromJson(recordString);
    if (!read) {
        if (!recordString.empty()) Log::Warning("sync record is not a JSON object; not restored");
        PlatformUtils::showToastAndroid("Load failed");
        PlatformUtils::ReportEvent("sync", "load", "failed");
        return;
    }
    SyncRecord r = *read;
    int levels = static_cast<int>(LevelOrder_.size());
    if (r.passed_level > levels) {
        Log::Warning("sync record: passed_level " + std::to_string(r.passed_level) +
                     " is beyond the play list; taken as " + std::to_string(levels));
        r.passed_level = levels;
    }
    if (r.passed_level > mNormalMaxPassedLevel) {
        mNormalMaxPassedLevel = r.passed_level;
        // The player continues at the level after the restored one, unless that was the last: with
        // 100 levels, 40 gives 41 and 100 stays 100.
        mNormalCurrentLevel = r.passed_level < levels ? r.passed_level + 1 : r.passed_level;
        // Must follow the raise above, because a rebuild of the star table grants stars up to the
        // highest passed level.
        LoadStarInfo();
        // The record's coins replace the local balance and are not added to it. Zero or less keeps
        // the local coins.
        if (r.coins > 0) {
            CoinsVolume_ = static_cast<float>(r.coins);
            CPlayerPrefs::SetInt(PrefKeys::CoinsVolume, r.coins);
        }
        ChallengeInfos* challenges = ChallengeInfos::Instance();
        const int passed[kSyncedChallenges] = {r.passed_chl_1, r.passed_chl_2, r.passed_chl_3,
                                               r.passed_chl_4};
        for (int id = 1; challenges && id <= kSyncedChallenges; ++id) {
            const ChallengeConfig* config = challenges->GetChallengeConfig(id);
            int level = passed[id - 1];
            if (!config) {
                if (level > 0)
                    Log::Warning("sync record: challenge " + std::to_string(id) +
                                 " is not in the catalogue; skipped");
                continue;
            }
            // Capped by the configured length first, then used only if higher, so a restore cannot
            // lower a challenge or pass its end.
            level = std::min(level, config->GetLevelCount());
            if (level > challenges->GetMaxPassedLevel(id))
                challenges->RestoreMaxPassedLevel(id, level);
        }
        if (r.score_chl_5 > 0)
            CPlayerPrefs::SetInt(PrefKeys::ChallengeMaxScore(kScoredChallenge), r.score_chl_5);
        // Purchases are only ever added: a false flag or an unlisted number takes nothing away
        // locally.
        if (r.paid_skin_candy) OwnedItems::PaidForSkin(SceneSkinType::Candy);
        if (r.paid_skin_sky) OwnedItems::PaidForSkin(SceneSkinType::Sky);
        if (!r.paid_balls.empty())
            OwnListed<BallType>(r.paid_balls, kBallTypeCount, &OwnedItems::PaidForBall, "ball");
        if (!r.paid_colors.empty())
            OwnListed<InkColorType>(r.paid_colors, kInkColorTypeCount, &OwnedItems::PaidForColor,
                                    "ink colour");
        // Save does not write this key, so it is set here first, and Save then flushes it together
        // with the coins and score set above.
        CPlayerPrefs::SetInt(PrefKeys::NewMaxPassedLevel, mNormalMaxPassedLevel);
        if (challenges) challenges->SaveProgress();
        Save();
    }
    PlatformUtils::showToastAndroid("Load successful");
    PlatformUtils::ReportEvent("sync", "load", "success");
}

}  // namespace bm
