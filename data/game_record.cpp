/*
 * Holds the player's progress, balances and star table in static state and answers level and
 * chapter questions from the loaded configuration. Start-up reads the configuration, then the
 * preferences, then the star file, because each step limits or feeds the next. After that, values
 * are read from memory; coin and heart changes go to the preferences at once, while new stars stay
 * in memory until Save writes the star file. Challenge mode redirects level identity and counts to
 * the challenge catalogue and hides the normal progress behind -1, so the same calls serve both
 * modes.
 */
#include "data/game_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "data/c_player_prefs.h"
#include "data/cache_util.h"
#include "data/challenge_infos.h"
#include "data/config_controller.h"
#include "data/json_read.h"
#include "data/pref_keys.h"
#include "data/save_records.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/play_mode.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// A number with at least three digits, as "{0:D3}" writes it ("-001" for -1).
std::string D3(int value) {
    // Widening to long long lets the smallest int be negated without overflow. The sign is printed
    // apart from the digits, so the zero padding counts digits only: 7 gives "007", -12 gives
    // "-012" and 1234 stays "1234".
    char text[16];
    long long v = value;
    std::snprintf(text, sizeof text, "%s%03lld", v < 0 ? "-" : "", v < 0 ? -v : v);
    return text;
}

// A balance truncated toward zero, kept inside the int range.
int Truncate(float value) {
    // NaN goes first because it fails both comparisons below, and converting it to int is
    // undefined. The upper literal becomes 2147483648 as a float, so the comparison catches the
    // first value an int cannot hold. Whatever gets past these lines only loses its fraction:
    // 149.9 gives 149.
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return 2147483647;
    if (value <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace

bool GameRecord::IsChallenge() {
    return PlayMode::challenge;
}

void GameRecord::ResetForTests() {
    ResetState();
}

// Initialize calls this first, so running it again starts from empty tables instead of adding to
// old ones. The cell lists and their built flags have to be cleared together: a flag left true
// would keep an emptied list from being filled again.
void GameRecord::ResetState() {
    mNormalCurrentLevel = mNormalMaxPassedLevel = rewardReceivedChapter = InkVolume_ = 0;
    retryCount = ChallengeRetryCount = retryLevel = continueRetryCount = 0;
    cellInfos.clear();
    challengeCellInfos.clear();
    availableLevelsInfos.clear();
    cellInfosBuilt = challengeCellInfosBuilt = availableLevelsInfosBuilt = false;
    TutorialLevelCount_ = 0;
    LevelOrder_.clear();
    levelInfos.clear();
    hintRetryNumDic.clear();
    StarInfo_ = StarInfos{};
    ChapterInfos_.clear();
    HeartCount_ = CoinsVolume_ = 0;
    remainingCount = MaxRemainingCount;
    curScore = 0;
    ChallengeInfos::ResetForTests();
}

// The order matters. The migration of old keys needs the tutorial count and the cap needs the play
// list, both from the configuration. A rebuilt star table needs the final highest passed level.
// The reports at the end need the loaded list size and coin balance.
void GameRecord::Initialize() {
    // 1. Tables and counters.
    ResetState();
    // 2. The level configuration, with the challenge catalogue and its file.
    LoadLevelConfig();
    // 3. Hint retry numbers.
    if (auto hints = Resources::LoadJson("Config/hint_retry_config")) {
        for (const auto& entry : JsonRead::Array(*hints, "list"))
            hintRetryNumDic[JsonRead::Int(entry, "id")] = JsonRead::Int(entry, "retryNum");
    } else {
        // A missing table is not fatal: GetHintRetryNumByRealId answers 10 for a level without an
        // entry.
        Log::Error("Config/hint_retry_config is missing or broken; no hint retry numbers");
    }
    // 4. Stored values.
    mNormalCurrentLevel = CPlayerPrefs::GetInt(PrefKeys::NewCurrentLevel, -1);
    mNormalMaxPassedLevel = CPlayerPrefs::GetInt(PrefKeys::NewMaxPassedLevel, -1);
    InkVolume_ = CPlayerPrefs::GetInt(PrefKeys::InkVolume, ConfigController::GetInitInkVolume());
    // Coins are held as a float but stored as a whole number, so a fraction of a coin lasts only
    // until the next start. An absent key gives 50 coins.
    CoinsVolume_ = static_cast<float>(CPlayerPrefs::GetInt(PrefKeys::CoinsVolume, 50));
    HeartCount_ = CPlayerPrefs::GetFloat(PrefKeys::HeartCount, 0);
    // 5. Older keys, when either new one is absent. They are not written here: the next Save
    // and Win store the migrated values.
    if (mNormalCurrentLevel == -1 || mNormalMaxPassedLevel == -1) {
        // Orders up to 10 are kept. Higher ones shift by the difference between the present
        // tutorial count and 10, but never below 10. With 5 tutorial levels, 30 becomes 25, 12
        // would become 7 and is held at 10, and 8 stays 8.
        int T = TutorialLevelCount_;
        auto migrate = [T](int v) { return v > 10 ? std::max(v + T - 10, 10) : v; };
        mNormalCurrentLevel = migrate(CPlayerPrefs::GetInt(PrefKeys::CurrentLevel, 1));
        mNormalMaxPassedLevel = migrate(CPlayerPrefs::GetInt(PrefKeys::MaxPassedLevel, 0));
    }
    // The stored orders size the star table rebuild below, so they go no further than the play
    // list: a damaged or edited preference must not ask for billions of slots.
    int levels = std::max(static_cast<int>(LevelOrder_.size()), 6);
    // Both orders go through the same cap. The limit is at least 6, even with an empty play list,
    // so it never cuts below the values that step 6 sets.
    for (auto [key, order] : {std::pair{"current level", &mNormalCurrentLevel},
                              std::pair{"highest passed level", &mNormalMaxPassedLevel}})
        if (*order > levels) {
            Log::Warning("stored " + std::string(key) + " " + std::to_string(*order) +
                         " is beyond the play list; taken as " + std::to_string(levels));
            *order = levels;
        }
    // 6. The tutorial is always passed.
    if (mNormalCurrentLevel <= 5) mNormalCurrentLevel = 6;
    // Also covers a fresh install, where the highest passed level arrives here as 0, and any
    // negative stored value.
    if (mNormalMaxPassedLevel < 5) mNormalMaxPassedLevel = 5;
    // 7.
    rewardReceivedChapter = CPlayerPrefs::GetInt(PrefKeys::MaxRewardReceivedChapter, 0);
    // 8.
    LoadStarInfo();
    // 9. Reports to the Android side; the pacing rules count the launch at their first use.
    PlatformUtils::RecordMaxLevelCount(static_cast<int>(LevelOrder_.size()));
    UserStrategy::Launch();
    UserStrategy::RecordNone3StarPassedLevel(true, 0);
    // The Android side gets the truncated balance, the same number that AddCoins and CostCoins
    // store.
    PlatformUtils::RecordCoinVolume(StoredCoins());
}

// On failure an empty object is loaded instead of returning early, so the old levels, chapters and
// play list are cleared and not left half valid.
void GameRecord::LoadLevelConfig() {
    auto config = Resources::LoadJson("Config/level_config");
    if (!config || !config->is_object()) {
        Log::Error("Config/level_config is missing or broken; starting with no levels");
        LoadLevelConfig(nlohmann::json::object());
        return;
    }
    LoadLevelConfig(*config);
}

// Replaces the level table, the chapters and the play list together. Pointers handed out by
// GetLevelInfo and GetChapterByLevel do not survive this call. The cell lists are not touched
// here; only ResetState clears them.
void GameRecord::LoadLevelConfig(const nlohmann::json& config) {
    // A configuration without this key leaves the challenge catalogue as it was.
    if (config.is_object() && config.contains("challenge_config"))
        ChallengeInfos::Build(config["challenge_config"]);
    levelInfos.clear();
    for (const auto& node : JsonRead::Array(config, "levels")) {
        LevelInfo info = LevelInfo::ParseLevelInfo(node);
        // The id is read for the key before the contents are moved. When two nodes share an id,
        // the later one wins.
        levelInfos[info.Id] = std::move(info);
    }
    ChapterInfos_.clear();
    LevelOrder_.clear();
    TutorialLevelCount_ = 0;
    // Play-list orders are 1-based and run on from chapter to chapter. If the first chapter has 5
    // levels and the second 20, they begin at 1 and 6, and the third at 26.
    int start = 1;
    const auto& chapters = JsonRead::Array(config, "chapters");
    for (const auto& node : chapters) {
        ChapterInfo chapter = ChapterInfo::Parse(node, start);
        // Only the star sum is lost for such a chapter. Its levels still join the play list below,
        // so the orders of later chapters do not shift.
        if (chapter.id < 1 || chapter.id > static_cast<int>(chapters.size()))
            Log::Error("Config/level_config: chapter id " + std::to_string(chapter.id) +
                       " is outside 1 to the number of chapters; its stars are not summed");
        // The levels are copied and counted before the chapter is moved into the list at the end
        // of the loop; after that move its contents must not be read.
        LevelOrder_.insert(LevelOrder_.end(), chapter.levels.begin(), chapter.levels.end());
        start += chapter.LevelCount();
        if (chapter.IsTutorial()) TutorialLevelCount_ += chapter.LevelCount();
        ChapterInfos_.push_back(std::move(chapter));
    }
}

// Needs the configuration and the highest passed level to be in place. A table that loads is
// clamped before it is summed, and any chapter sums that came with it are replaced by fresh ones.
void GameRecord::LoadStarInfo() {
    std::string error;
    auto loaded = CacheUtil<StarInfos>::Load(progressFileName, &error);
    if (loaded) {
        StarInfo_ = std::move(*loaded);
        ClampStars(StarInfo_);
        CalcChapterAndTotalStar();
        return;
    }
    // A load that fails without an error text is rebuilt silently; only one with a text is logged.
    if (!error.empty())
        Log::Warning(std::string("star file ") + progressFileName + " could not be read (" + error +
                     "); rebuilding the star table");
    StarInfo_ = StarInfos{};
    // Without a usable file, each level up to the highest passed one is granted 3 stars.
    // UpdateStarInfo keeps the chapter sums in step, so no separate summing is needed here.
    for (int order = 1; order <= mNormalMaxPassedLevel; ++order) UpdateStarInfo(order, 3);
}

// Level identity.

int GameRecord::GetRealLevelId(int order) {
    // In challenge mode the order passed in is ignored and the running challenge decides.
    if (IsChallenge())
        return ChallengeInfos::Instance() ? ChallengeInfos::Instance()->currentLevelId : 0;
    // The test group replaces five places of the play list: order 6 gives 650 and order 10 gives
    // 654. GetOrderById has to mirror this mapping.
    if (order >= 6 && order <= 10 && UserStrategy::IsStickmanLeveTestMode())
        return GROUP_STICKMAN_LEVELS[static_cast<size_t>(order - 6)];
    if (order < 1 || order > static_cast<int>(LevelOrder_.size())) {
        Log::Warning("level order " + std::to_string(order) + " is outside the play list of " +
                     std::to_string(LevelOrder_.size()) + " levels");
        // Order 0 and orders past the end give id 0, so a caller must be ready for an id that
        // names no configured level.
        return 0;
    }
    return LevelOrder_[static_cast<size_t>(order - 1)];
}

// The reverse of GetRealLevelId. The test group is searched first, so 652 gives order 8. An id
// listed twice gives its first place, and an unknown id gives 1, which cannot be told apart from a
// real first level.
int GameRecord::GetOrderById(int levelId) {
    if (IsChallenge())
        return ChallengeInfos::Instance() ? ChallengeInfos::Instance()->currentLevelOrder : 0;
    if (UserStrategy::IsStickmanLeveTestMode()) {
        auto it = std::find(GROUP_STICKMAN_LEVELS.begin(), GROUP_STICKMAN_LEVELS.end(), levelId);
        if (it != GROUP_STICKMAN_LEVELS.end())
            return 6 + static_cast<int>(it - GROUP_STICKMAN_LEVELS.begin());
    }
    auto it = std::find(LevelOrder_.begin(), LevelOrder_.end(), levelId);
    if (it == LevelOrder_.end()) return 1;
    return static_cast<int>(it - LevelOrder_.begin()) + 1;
}

// There is no lower bound: outside challenge mode, 0 and negative levels count as tutorial too.
bool GameRecord::IsTutorialLevel(int level) {
    return !IsChallenge() && level <= TutorialLevelCount_;
}

int GameRecord::GetDisplayLevel(int level) {
    if (IsChallenge() || level < TutorialLevelCount_) return level;
    return level - TutorialLevelCount_;
}

// Joins a shown number and the real id, each padded to three digits. With 5 tutorial levels, order
// 3 with id 41 gives "T003_041", and order 12 with id 37 gives "L007_037". A challenge uses its
// own prefix and its current order, not the argument, though an argument of 0 or less still gives
// "Unknown".
std::string GameRecord::GetLevelName(int order) {
    if (order <= 0) return "Unknown";
    if (IsChallenge()) {
        ChallengeInfos* c = ChallengeInfos::Instance();
        if (!c) return "Unknown";
        return c->GetCurrentChallengeNamePrefix() + D3(c->currentLevelOrder) + "_" +
               D3(c->currentLevelId);
    }
    if (IsTutorialLevel(order)) return "T" + D3(order) + "_" + D3(GetRealLevelId(order));
    return "L" + D3(GetDisplayLevel(order)) + "_" + D3(GetRealLevelId(order));
}

// Null when the resolved id has no entry, which includes the 0 returned for an order outside the
// play list. The map keeps ownership.
const LevelInfo* GameRecord::GetLevelInfo(int order) {
    auto it = levelInfos.find(GetRealLevelId(order));
    return it == levelInfos.end() ? nullptr : &it->second;
}

// Both ends of a chapter's range belong to it. Levels outside the configured ranges give null, so
// callers have to check.
const ChapterInfo* GameRecord::GetChapterByLevel(int level) {
    for (const auto& c : ChapterInfos_)
        if (c.startLevel <= level && level <= c.GetLastLevel()) return &c;
    return nullptr;
}

const ChapterInfo* GameRecord::CurrentChapter() {
    return GetChapterByLevel(CurrentLevel());
}

int GameRecord::MaxLevelCount() {
    if (IsChallenge()) {
        ChallengeInfos* c = ChallengeInfos::Instance();
        return c && c->currentChallenge ? c->currentChallenge->GetLevelCount() : 0;
    }
    return static_cast<int>(LevelOrder_.size());
}

// Progress.

int GameRecord::CurrentLevel() {
    return IsChallenge() ? -1 : mNormalCurrentLevel;
}
void GameRecord::SetCurrentLevel(int level) {
    if (!IsChallenge()) mNormalCurrentLevel = level;
}
int GameRecord::MaxPassedLevel() {
    return IsChallenge() ? -1 : mNormalMaxPassedLevel;
}
void GameRecord::SetMaxPassedLevel(int level) {
    if (!IsChallenge()) mNormalMaxPassedLevel = level;
}
// The level after the highest passed one, with the whole tutorial counted as passed: with 5
// tutorial levels, a highest of 2 gives 6 and a highest of 9 gives 10. The result is not capped,
// so a finished play list gives one more than its length.
int GameRecord::MaxAvailableLevel() {
    if (IsChallenge()) return -1;
    if (mNormalMaxPassedLevel < TutorialLevelCount_) return TutorialLevelCount_ + 1;
    return mNormalMaxPassedLevel + 1;
}

void GameRecord::SetMaxRewardReceivedChapter(int chapter) {
    if (chapter == rewardReceivedChapter) return;
    rewardReceivedChapter = chapter;
    CPlayerPrefs::SetInt(PrefKeys::MaxRewardReceivedChapter, chapter);
    CPlayerPrefs::Save();
}

// Only a new highest level updates the record and the reports; replaying an older level goes
// straight to Save. The new value is set first because the lines after it read it back through
// MaxPassedLevel.
void GameRecord::Win(int level) {
    if (MaxPassedLevel() < level) {
        SetMaxPassedLevel(level);
        UserBehaviour::Instance().RecordAdLoaded(false);
        CPlayerPrefs::SetInt(
            IsChallenge() ? PrefKeys::ChallengeMaxPassedLevel : PrefKeys::NewMaxPassedLevel,
            MaxPassedLevel());
        if (!IsChallenge() && !IsTutorialLevel(CurrentLevel())) {
            PlatformUtils::RecordMaxPassedLevel(GetDisplayLevel(MaxPassedLevel()));
            UserStrategy::ResetCurLevelRetryTimes();
            UserStrategy::RecordPassedLevelInfos();
        }
    }
    Save();
}

// Writes the current level and the star table, not the highest passed level, which Win and the
// sync restore store themselves before calling this. A failed star file is only reported as an
// event; memory keeps the table for the next attempt.
void GameRecord::Save() {
    CPlayerPrefs::SetInt(
        IsChallenge() ? PrefKeys::ChallengeCurrentLevel : PrefKeys::NewCurrentLevel,
        CurrentLevel());
    CPlayerPrefs::Save();
    std::string error;
    if (!CacheUtil<StarInfos>::Save(StarInfo_, progressFileName, &error))
        PlatformUtils::ReportEvent("save_failed", progressFileName, error);
}

// Currencies.

int GameRecord::StoredCoins() {
    return Truncate(CoinsVolume_);
}

void GameRecord::AddCoins(int coinsToBeAdded) {
    CoinsVolume_ += static_cast<float>(coinsToBeAdded);
    // The running balance keeps its fraction and only the stored copy is truncated. Store and
    // memory already agree when the listeners are told.
    CPlayerPrefs::SetInt(PrefKeys::CoinsVolume, StoredCoins());
    CPlayerPrefs::Save();
    Reg::Get().OnCoinCountChanged.Invoke();
    PlatformUtils::RecordCoinVolume(StoredCoins());
}

// Whether the player can afford the cost is not checked here, so callers decide that first. The
// cost may be fractional: 100 less 0.5 keeps 99.5 in memory and stores 99.
void GameRecord::CostCoins(float coinsToBeCost) {
    CoinsVolume_ -= coinsToBeCost;
    CPlayerPrefs::SetInt(PrefKeys::CoinsVolume, StoredCoins());
    CPlayerPrefs::Save();
    PlatformUtils::RecordCostCoin();
    PlatformUtils::RecordCoinVolume(StoredCoins());
    Reg::Get().OnCoinCountChanged.Invoke();
}

void GameRecord::AddHearts(float count) {
    HeartCount_ += count;
    CPlayerPrefs::SetFloat(PrefKeys::HeartCount, HeartCount_);
    CPlayerPrefs::Save();
    Reg::Get().OnHeartCountChanged.Invoke();
}

// The star table.

int GameRecord::GetLevelStar(int level) {
    int slot = StarInfos::Slot(level, TutorialLevelCount_);
    const auto& stars = StarInfo_.starNumPerLevel;
    // A level that has no slot yet counts as 0 stars, and reading it does not grow the table.
    if (slot < 1 || slot >= static_cast<int>(stars.size())) return 0;
    return stars[static_cast<size_t>(slot)];
}

// Stars only go up; an equal or lower result changes nothing and tells no listener. The table
// changes in memory only, so Save must follow for it to last.
void GameRecord::UpdateStarInfo(int level, int star) {
    int slot = StarInfos::Slot(level, TutorialLevelCount_);
    if (slot < 1) return;  // slot 0 is never used
    auto& stars = StarInfo_.starNumPerLevel;
    auto index = static_cast<size_t>(slot);
    if (index < stars.size() && stars[index] >= star) return;
    // Growing the table fills skipped levels with 0 stars.
    if (stars.size() <= index) stars.resize(index + 1, 0);
    int old = stars[index];
    stars[index] = star;
    // Only the difference is added, so replays are not counted twice: going from 1 star to 3 adds
    // 2 to the chapter's sum.
    if (int* sum = ChapterSum(GetChapterByLevel(level))) *sum += star - old;
    Reg::Get().OnStarCountChanged.Invoke();
}

int GameRecord::GetChapterStar(int chapter) {
    const auto& sums = StarInfo_.starNumPerChapter;
    if (chapter < 1 || chapter > static_cast<int>(sums.size())) return 0;
    return sums[static_cast<size_t>(chapter - 1)];
}

// Starts the sums over, with the first entry given full marks for the tutorial: 5 tutorial levels
// give 15. The loop then adds the slots after the tutorial block, turning each slot back into a
// play-list order; the first such slot is the order right after the tutorial.
void GameRecord::CalcChapterAndTotalStar() {
    auto& sums = StarInfo_.starNumPerChapter;
    sums.assign(1, 3 * TutorialLevelCount_);
    const auto& stars = StarInfo_.starNumPerLevel;
    constexpr int first = StarInfos::TutorialLevelCountInList + 1;
    for (int slot = first; slot < static_cast<int>(stars.size()); ++slot) {
        const ChapterInfo* chapter =
            GetChapterByLevel(TutorialLevelCount_ + slot - StarInfos::TutorialLevelCountInList);
        if (int* sum = ChapterSum(chapter)) *sum += stars[static_cast<size_t>(slot)];
    }
}

// The pointer leads into a vector that a later call may grow and move, so use it at once and do
// not keep it.
int* GameRecord::ChapterSum(const ChapterInfo* chapter) {
    // The sums are indexed by chapter id; an id beyond the configured chapters (logged when the
    // configuration was read) must not size the list.
    if (!chapter || chapter->id < 1 || chapter->id > static_cast<int>(ChapterInfos_.size()))
        return nullptr;
    auto& sums = StarInfo_.starNumPerChapter;
    auto c = static_cast<size_t>(chapter->id - 1);
    if (sums.size() <= c) sums.resize(c + 1, 0);
    return &sums[c];
}

void GameRecord::ClampStars(StarInfos& table) {
    // Stars are 0 to 3; anything else in a file is damage, and unbounded values would overflow
    // the chapter sums.
    int clamped = 0;
    for (int& star : table.starNumPerLevel)
        if (star < 0 || star > 3) {
            star = std::clamp(star, 0, 3);
            ++clamped;
        }
    if (clamped > 0)
        Log::Warning(std::string("star file ") + progressFileName + ": " + std::to_string(clamped) +
                     " star values outside 0 to 3 taken as the nearest");
}

// Level lists.

const std::vector<LevelCellInfo>& GameRecord::GetLevelInfos() {
    bool challenge = IsChallenge();
    auto& cells = challenge ? challengeCellInfos : cellInfos;
    bool& built = challenge ? challengeCellInfosBuilt : cellInfosBuilt;
    if (!built) {
        // The flag is set even if the loop adds nothing, so an empty list is not built again on
        // each call.
        built = true;
        for (int order = 1; order <= MaxLevelCount(); ++order) cells.push_back({order});
    }
    return cells;
}

const std::vector<LevelCellInfo>& GameRecord::getAvailableLevelsInfos() {
    if (IsChallenge()) return GetLevelInfos();
    if (!availableLevelsInfosBuilt) {
        availableLevelsInfosBuilt = true;
        // Outside challenge mode the first chapter is left out: if it has 5 levels, the list
        // starts at order 6. Whether a level has been passed plays no part.
        int first = ChapterInfos_.empty() ? 1 : ChapterInfos_.front().LevelCount() + 1;
        for (int order = first; order <= MaxLevelCount(); ++order)
            availableLevelsInfos.push_back({order});
    }
    return availableLevelsInfos;
}

// The challenge run: one count of lives serves every challenge.

void GameRecord::ResetRemainingCount(int /*challengeId*/) {
    remainingCount = MaxRemainingCount;
}
void GameRecord::SetRemainingCount(int /*challengeId*/, int value) {
    // Lives stay between 0 and MaxRemainingCount whichever way they change: with 3 as the limit, 1
    // less 2 gives 0 and 3 plus 1 stays 3.
    remainingCount = std::clamp(value, 0, MaxRemainingCount);
}
int GameRecord::GetRemainingCount(int /*challengeId*/) {
    return remainingCount;
}
void GameRecord::ChangeRemainingCount(int /*challengeId*/, int delta) {
    remainingCount = std::clamp(remainingCount + delta, 0, MaxRemainingCount);
}

int GameRecord::GetMaxScore(int challengeId) {
    return CPlayerPrefs::GetInt(PrefKeys::ChallengeMaxScore(challengeId), 0);
}
void GameRecord::UpdateMaxScore(int challengeId, int max) {
    // Only a higher score is written. An absent key reads as 0, so a score of 0 leaves no key.
    if (max <= GetMaxScore(challengeId)) return;
    CPlayerPrefs::SetInt(PrefKeys::ChallengeMaxScore(challengeId), max);
    CPlayerPrefs::Save();
}

// Checks and helpers without callers in the game.

bool GameRecord::VerifyLevelConfig() {
    bool ok = true;
    auto fail = [&ok](const std::string& message) {
        Log::Warning(message);
        ok = false;
    };
    for (const auto& [id, info] : levelInfos)
        if (info.ThreeStarInk >= info.TwoStarInk)
            fail("Level" + std::to_string(id) + " : 2star Ink <= 3star Ink");
    std::set<int> seen, reported;
    // The second set limits the log to one line per repeated id, however often it appears.
    for (int id : LevelOrder_)
        if (!seen.insert(id).second && reported.insert(id).second)
            fail(std::to_string(id) + " appear 1+ times in level list");
    std::set<int> chapterIds;
    for (const auto& c : ChapterInfos_) {
        if (!chapterIds.insert(c.id).second)
            fail("chapterId = " + std::to_string(c.id) + " has duplicated config");
        if (c.levels.empty()) fail(c.name + " is empty, no level in this chapter");
        if (c.unlockNextChapterStarNum > 3 * c.LevelCount())
            fail(c.name + " vaild unlock_next_condition");
    }
    return ok;
}

// Pays only for improvement over the stored stars, so call it before UpdateStarInfo records the
// new result, or the difference is 0. In chapter 3 the base is 80; going from 1 star to 3 pays 80
// * (100 - 25) / 100 = 60 coins. A worse result pays 0, never a negative amount.
int GameRecord::GetRewardCoins(int currentStars) {
    int base = 160;
    if (!IsChallenge()) {
        const ChapterInfo* chapter = CurrentChapter();
        base = 20 * (chapter ? chapter->id : 0) + 20;
    }
    int stored = GetLevelStar(CurrentLevel());
    auto percent = [](int stars) {
        return PercentRewardForStars[static_cast<size_t>(std::clamp(stars, 0, 3))];
    };
    return std::max(0, base * (percent(currentStars) - percent(stored)) / 100);
}

int GameRecord::GetHintRetryNumByRealId() {
    auto it = hintRetryNumDic.find(GetRealLevelId(CurrentLevel()));
    return it == hintRetryNumDic.end() ? 10 : it->second;
}

}  // namespace bm
