// The pacing rules of interstitials, the continue page and the restart reports.
#include <array>

#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "framework/play_mode.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

int DisplayLevel() {
    return GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
}

// A rewarded video ended within the last minute.
bool WatchedVideoLately() {
    // A missing time reads as 0, which lies far more than 60 seconds back and so counts as not
    // watched.
    return TimeUtil::GetCurentUnixTimeStamp() -
               CPlayerPrefs::GetInt(PrefKeys::LastWatchVideoAdTime, 0) <
           60;
}

}  // namespace

bool UserStrategy::IsShowFloatAd() {
    int d = DisplayLevel();
    // This gives 23, 28, 33, 38 and so on; 20 itself fails the last-digit test.
    return d >= 20 && (d % 10 == 3 || d % 10 == 8);
}

bool UserStrategy::IsShowInterstialAd() {
    if (PlayMode::challenge) return false;
    if (WatchedVideoLately()) return false;
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    int c = chapter ? chapter->id : 0;
    // A missing chapter was turned into id 0 above, so it leaves here together with chapter 1.
    if (c <= 1) return false;
    int mode = ConfigController::GetInterstialTestMode();
    // The interval between interstitials is consulted in mode 2 only; the other modes rely on the
    // attempt count alone.
    if (mode == 2 && !CPlayerPrefs::IsOverInterstialInterval()) return false;
    std::array<float, 4> m = ConfigController::GetInterstialTimesMultiple();
    int n = GameRecord::retryCount;
    int levelTimes = ConfigController::GetInterstialLevelTimes();
    // The fourth multiple is the default for chapter 5 and above; chapters 2 to 4 replace it with
    // their own.
    float f = m[3];
    if (c == 2) {
        f = m[0];
    } else if (c == 3) {
        f = m[1];
    } else if (c == 4) {
        f = m[2];
    } else if (mode == 1 && CPlayerPrefs::GetRewardedAdViewCount() >
                                ConfigController::GetRewardedViewNumForInterstialAd()) {
        // Reached only from chapter 5 on in mode 1, once the rewarded view count exceeds its
        // configured number. A separate multiple then replaces m[3].
        return n >= ConfigController::GetInterstialTestMultipleTimes() * levelTimes;
    }
    // A multiple of 1.5 with 3 level times needs 4.5, so a count of 4 is refused and 5 passes.
    return f * static_cast<float>(levelTimes) <= static_cast<float>(n);
}

bool UserStrategy::IsShowInterstialAdWhenRetry() {
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    if (!chapter) return false;
    if (WatchedVideoLately()) return false;
    if (!ConfigController::IsRetryShowInterstialAd()) return false;
    // The configured chapter is compared with the id minus one: a setting of 2 lets chapter id 3
    // through but not 2.
    return chapter->id - 1 >= ConfigController::GetChapterOnRetryShowInterstialAd();
}

bool UserStrategy::IsShowContinuePage() {
    return ConfigController::IsContinuePageEnable() == 1 &&
           DisplayLevel() >= ConfigController::GetContinuePageBeginLevel() &&
           GameRecord::continueRetryCount >= ConfigController::GetContinuePageShowInterval();
}

void UserStrategy::RecordPlayNone3StarTimes() {
    // Uses the same starting level as IsShowContinuePage, so attempts on earlier levels do not
    // fill the interval in advance.
    if (DisplayLevel() >= ConfigController::GetContinuePageBeginLevel())
        ++GameRecord::continueRetryCount;
}

void UserStrategy::RecordCurLevelFailureTimes(bool isClickRetry) {
    if (PlayMode::challenge) return;
    int level = GameRecord::CurrentLevel();
    // Replays of levels already passed are not reported, and they leave the click flag below
    // untouched too.
    if (GameRecord::IsTutorialLevel(level) || level <= GameRecord::MaxPassedLevel()) return;
    PlatformUtils::RecordCurLevelFailureTimes(GameRecord::GetDisplayLevel(level));
    if (isClickRetry) Reg::Get().icClickRetry = true;
}

void UserStrategy::RecordChallengeRetryTimes() {
    if (PlayMode::challenge) ++GameRecord::ChallengeRetryCount;
}

bool UserStrategy::IsShowChallengeInterstialAd() {
    return GameRecord::ChallengeRetryCount >= ConfigController::GetChallengeInterstialLevelTimes();
}

}  // namespace bm
