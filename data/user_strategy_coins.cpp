// The pacing rules of coins: coin flights, the bundle row, daily coins and double coins.
#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "framework/time_util.h"
#include "platform/platform_utils.h"

namespace bm {

int UserStrategy::CalculateAnimCoins(int coins) {
    // The division drops the remainder before the clamp: 100 gives 2 and is raised to 3, 520 gives
    // 10, and 1000 or more gives 20.
    return std::clamp(coins / 50, 3, 20);
}

bool UserStrategy::IsShowSuperBundleItem() {
    if (ConfigController::IsVIPFuncHide()) return false;
    // Looks at the furthest passed level, not the one being played, so replaying an early level
    // does not hide the row.
    if (GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < 20) return false;
    if (PlatformUtils::IsSuperiorBundleUnlocked() || PlatformUtils::IsWeeklySubscribeUnlocked())
        return false;
    return !PlatformUtils::IsAdFreeUser();
}

bool UserStrategy::IsDoubleCoinsFuncEnable() {
    if (CPlayerPrefs::GetInt(PrefKeys::DoubleCoinsFuncEnable, 0) != 1) return false;
    auto start = CPlayerPrefs::GetInt(PrefKeys::DoubleCoinsFuncStartTime, 0);
    // The enable flag stays set when the time runs out; this comparison ends the period. After
    // 1799 seconds it is still on, at 1800 it is off.
    return TimeUtil::GetCurentUnixTimeStamp() - start < 1800;
}

void UserStrategy::SetDoubleCoinsFuncEnable(bool isEnable) {
    CPlayerPrefs::SetBool(PrefKeys::DoubleCoinsFuncEnable, isEnable);
    CPlayerPrefs::Save();
    // Switching on restarts the full period. Switching off keeps the old start time, which
    // IsDisableRewardBoost depends on.
    if (isEnable) RecordDoubleCoinsFuncStartTime(TimeUtil::GetCurentUnixTimeStamp());
}

void UserStrategy::RecordDoubleCoinsFuncStartTime(int time) {
    CPlayerPrefs::SetInt(PrefKeys::DoubleCoinsFuncStartTime, time);
    CPlayerPrefs::Save();
}

bool UserStrategy::IsDisableRewardBoost() {
    // A missing start reads as 0 and gives false, while a real Unix time is far above 4. Since the
    // start is not cleared on expiry, the answer stays true afterwards.
    return CPlayerPrefs::GetInt(PrefKeys::DoubleCoinsFuncStartTime, 0) > 4;
}

bool UserStrategy::IsSuperiorBundleCoinEnabel() {
    // Bundle and subscription each compare against their own stored time, so collecting one daily
    // reward does not use up the other.
    return PlatformUtils::IsSuperiorBundleUnlocked() &&
           TimeUtil::IsLater(TimeUtil::GetCurentUnixTimeStamp(),
                             CPlayerPrefs::GetLastRewardCoinGotTime());
}

bool UserStrategy::IsSubscriptionRewardCoinsEnabel() {
    return PlatformUtils::IsWeeklySubscribeUnlocked() &&
           TimeUtil::IsLater(TimeUtil::GetCurentUnixTimeStamp(),
                             CPlayerPrefs::GetInt(PrefKeys::GetVipRewardCoinTime, 0));
}

void UserStrategy::RecordVIPRewardCoinssGotTime() {
    // IsSubscriptionRewardCoinsEnabel reads this time back, so it has to be recorded when the
    // coins are handed out, or they would be offered again.
    CPlayerPrefs::SetInt(PrefKeys::GetVipRewardCoinTime, TimeUtil::GetCurentUnixTimeStamp());
    CPlayerPrefs::Save();
}

bool UserStrategy::IsShowFloatCoin() {
    return GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) >= 20 &&
           PlatformUtils::IsNextDay();
}

void UserStrategy::RecordVideoAdWatchTimes() {
    // Two counters advance together and share one Save. GetTotalVideoAdWatchTimes reads the
    // second.
    CPlayerPrefs::SetInt(PrefKeys::WatchVideoAdCount,
                         CPlayerPrefs::GetInt(PrefKeys::WatchVideoAdCount, 0) + 1);
    CPlayerPrefs::SetInt(PrefKeys::WatchVideoAdTotalCount,
                         CPlayerPrefs::GetInt(PrefKeys::WatchVideoAdTotalCount, 0) + 1);
    CPlayerPrefs::Save();
}

int UserStrategy::GetTotalVideoAdWatchTimes() {
    return CPlayerPrefs::GetInt(PrefKeys::WatchVideoAdTotalCount, 0);
}

}  // namespace bm
