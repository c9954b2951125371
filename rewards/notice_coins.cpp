/*
 * Credits coins with the daily allowance they use up, shows their flight, and passes the stickman
 * unlock on to an installed function.
 */
#include "rewards/notice_coins.h"

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "engine/core/log.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/time_util.h"

namespace bm {

void NoticeCoins::Credit(int coins, DailyAllowance allowance) {
    // DailyAllowance::None matches neither branch below, so those coins leave both stamps alone
    // and use up no day's allowance.
    int now = static_cast<int>(TimeUtil::GetCurentUnixTimeStamp());
    // Set first without saving: the coins' own save writes both.
    if (allowance == DailyAllowance::SuperiorBundle)
        CPlayerPrefs::SetInt(PrefKeys::GetSuperiorBundleCoinTime, now);
    else if (allowance == DailyAllowance::VipSubscription)
        CPlayerPrefs::SetInt(PrefKeys::GetVipRewardCoinTime, now);
    GameRecord::AddCoins(coins);
}

void NoticeCoins::Fly(int coins, Vec3 from) {
    AddCoinsAnimation::ShowCredited(coins, from);
}

void VipStickman::Unlock() {
    if (unlock)
        unlock();
    else
        Log::Warning("VIP stickman: no stage to unlock it in");
}

}  // namespace bm
