#pragma once
// The records the openers of the coin notices hand them: how many coins, and which daily
// allowance the coins pay, so that the day is marked in the same moment the coins are credited.

#include <string>

#include "framework/dialogs/dialog_context.h"

namespace bm {

enum class DailyAllowance {
    None,            // the coins of a purchase or a gift: no day to mark
    SuperiorBundle,  // the bundle's coins ("get_superior_bundle_coin_time")
    VipSubscription  // the weekly subscriber's coins ("get_vip_reward_coin_time")
};

struct DailyRewardCoinsDialogContext : DialogContext {
    int Coin = 0;
    DailyAllowance Allowance = DailyAllowance::None;

    DailyRewardCoinsDialogContext(int coin, std::string from,
                                  DailyAllowance allowance = DailyAllowance::None)
        : DialogContext(std::move(from)), Coin(coin), Allowance(allowance) {}
};

struct VIPDailyRewardDialogContext : DialogContext {
    int Coin = 0;
    bool IsFirstReward = false;
    DailyAllowance Allowance = DailyAllowance::VipSubscription;

    VIPDailyRewardDialogContext(bool isFirstReward, int coin, std::string from,
                                DailyAllowance allowance = DailyAllowance::VipSubscription)
        : DialogContext(std::move(from)),
          Coin(coin),
          IsFirstReward(isFirstReward),
          Allowance(allowance) {}
};

}  // namespace bm
