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
    return std::clamp(coins / 50, 3, 20);
}

bool UserStrategy::IsShowSuperBundleItem() {
    if (ConfigController::IsVIPFuncHide()) return false;
    if (GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < 20) return false;
    if (PlatformUtils::IsSuperiorBundleUnlocked() || PlatformUtils::IsWeeklySubscribeUnlocked())
        return false;
    return !PlatformUtils::IsAdFreeUser();
}

bool UserStrategy::IsDoubleCoinsFuncEnable() {
    if (CPlayerPrefs::GetInt(PrefKeys::DoubleCoinsFuncEnable, 0) != 1) return false;
    auto start = CPlayerPrefs::GetInt(PrefKeys::DoubleCoinsFuncStartTime, 0);
    return TimeUtil::GetCurentUnixTimeStamp() - start < 1800;
}

void UserStrategy::RecordVideoAdWatchTimes() {
    CPlayerPrefs::SetInt(PrefKeys::WatchVideoAdCount,
                         CPlayerPrefs::GetInt(PrefKeys::WatchVideoAdCount, 0) + 1);
    CPlayerPrefs::SetInt(PrefKeys::WatchVideoAdTotalCount,
                         CPlayerPrefs::GetInt(PrefKeys::WatchVideoAdTotalCount, 0) + 1);
    CPlayerPrefs::Save();
}

}  // namespace bm
