/*
 * Holds one product id while the store decides and grants the first coins when a success event
 * names that id. Starting a purchase stores the id and registers both handlers; either answer can
 * clear it, after which a repeated success finds nothing to grant.
 */
#include "rewards/bundle_purchase.h"

#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/notice_coins.h"
#include "rewards/vip_daily_reward_dialog.h"

namespace bm {

void BundlePurchase::Begin(const std::string& productId) {
    pending_ = productId;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::PAYMENT_SUCCESSED, &BundlePurchase::OnPaySuccess);
    bus.RemoveEventListener(EventName::PAYMENT_FAILED, &BundlePurchase::OnPayFailure);
    bus.AddEventListener(EventName::PAYMENT_SUCCESSED, &BundlePurchase::OnPaySuccess);
    bus.AddEventListener(EventName::PAYMENT_FAILED, &BundlePurchase::OnPayFailure);
}

void BundlePurchase::OnPaySuccess(const AppEvent<std::string>& e) {
    if (!pending_ || *pending_ != e.data()) return;
    // Cleared before granting, so a second success event for the product stops at the check above.
    pending_.reset();
    Grant();
}

void BundlePurchase::OnPayFailure(const AppEvent<>&) {
    pending_.reset();
}

void BundlePurchase::Grant() {
    // The first coins also mark the bundle's day, so the daily coins start tomorrow.
    VIPDailyRewardDialogContext context(true, kFirstCoins, "", DailyAllowance::SuperiorBundle);
    // Coins and unlock are applied directly only when no dialog came up.
    if (DialogUtil::ShowDialogWithContext(VIPDailyRewardDialog::kName, context)) return;
    NoticeCoins::Credit(kFirstCoins, DailyAllowance::SuperiorBundle);
    VipStickman::Unlock();
}

}  // namespace bm
