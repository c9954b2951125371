/*
 * Counts app launches in the preferences and reports level results to the platform layer as JSON
 * text. A finished level passes through a rule that either reports that one level or rebuilds the
 * whole list of levels passed with one or two stars. The launch number lives in class-wide state,
 * so it reads 0 until Launch has run.
 */
#include "data/user_strategy.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "framework/time_util.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// The local date-time as 100-nanosecond ticks since 1 January of year 1.
long long LocalTicks(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    constexpr long long kSecondsFromYear1To1970 = 62135596800LL;
    // Unix second 0 at a zero UTC offset gives 621355968000000000 ticks. Adding tm_gmtoff moves
    // the result to local time, daylight saving included.
    return (unixSeconds + local.tm_gmtoff + kSecondsFromYear1To1970) * 10000000LL;
}

}  // namespace

void UserStrategy::Launch() {
    if (launched_) return;
    launched_ = true;
    launchCount_ = CPlayerPrefs::GetInt(PrefKeys::UsLaunchCount, 0) + 1;
    // The first-launch time is written only when the stored count goes from 0 to 1, so later
    // launches leave it alone.
    if (launchCount_ == 1)
        CPlayerPrefs::SetString(PrefKeys::UsFirstLaunchTime,
                                std::to_string(LocalTicks(TimeUtil::GetCurentUnixTimeStamp())));
    CPlayerPrefs::SetInt(PrefKeys::UsLaunchCount, launchCount_);
    CPlayerPrefs::Save();
}

bool UserStrategy::IsStickmanLeveTestMode() {
    return ConfigController::IsStickmanLevelTest() == 1;
}

void UserStrategy::RecordNone3StarPassedLevel(bool isForcceRefresh, int starCount) {
    if (isForcceRefresh) {
        UpdateNone3StarPassedLevel(false, starCount);
        return;
    }
    // The stored stars must still be those from before this clear. If 3 were already saved,
    // neither branch below would run.
    int stored = GameRecord::GetLevelStar(GameRecord::CurrentLevel());
    if (starCount <= 2 && stored == 0)
        UpdateNone3StarPassedLevel(true, starCount);
    else if (starCount == 3 && (stored == 1 || stored == 2))
        UpdateNone3StarPassedLevel(false, 3);
}

void UserStrategy::UpdateNone3StarPassedLevel(bool isContainCurLevel, int starCount) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    int current = GameRecord::CurrentLevel();
    if (isContainCurLevel) {
        levels[std::to_string(current)] = GameRecord::GetDisplayLevel(current);
    } else {
        int entries = static_cast<int>(GameRecord::StarInfo().starNumPerLevel.size());
        // Counting down matters because ordered_json keeps insertion order: the highest level
        // comes first in the text. Tutorial levels are left out.
        for (int i = entries; i >= GameRecord::TutorialLevelCount() + 1; --i) {
            // On a three-star clear the stored stars may still say 1 or 2, so the current level is
            // skipped explicitly.
            if (starCount == 3 && i == current) continue;
            int stars = GameRecord::GetLevelStar(i);
            if (stars == 1 || stars == 2)
                levels[std::to_string(i)] = GameRecord::GetDisplayLevel(i);
        }
    }
    PlatformUtils::RecordNone3StarPassedLevel(levels.dump());
}

void UserStrategy::ResetCurLevelRetryTimes() {
    PlatformUtils::ResetCurLevelRetryTimes();
}

void UserStrategy::RecordPassedLevelInfos() {
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    nlohmann::ordered_json info;
    info["unlockStarCount"] = chapter ? chapter->UnlockNextChapterStarNum() : 0;
    info["star"] = chapter ? chapter->Star() : 0;
    PlatformUtils::RecordPassedLevelInfos(info.dump());
}

}  // namespace bm
