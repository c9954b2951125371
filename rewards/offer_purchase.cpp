/*
 * Remembers one started purchase, waits for the store's answer and grants its first reward. Begin
 * records the product and listens on the event bus; a matching success takes the record and goes
 * to the bundle or the subscription grant. Each grant prefers a notice dialog, which is handed the
 * coins and the allowance, and credits directly only when that dialog cannot be shown.
 */
#include "rewards/offer_purchase.h"

#include "data/user_strategy.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/payment_controller.h"
#include "rewards/daily_reward_coins_dialog.h"
#include "rewards/notice_coins.h"
#include "rewards/vip_daily_reward_dialog.h"

namespace bm {

void OfferPurchase::Begin(const std::string& productId, Notice notice) {
    // A newer purchase replaces one still waiting, whose answer will then no longer match.
    pending_ = Pending{productId, notice};
    auto& bus = Reg::Get().EventDispatcher;
    // Removing before adding keeps one registration of each handler however many times Begin runs.
    bus.RemoveEventListener(EventName::PAYMENT_SUCCESSED, &OfferPurchase::OnPaySuccess);
    bus.RemoveEventListener(EventName::PAYMENT_FAILED, &OfferPurchase::OnPayFailure);
    bus.AddEventListener(EventName::PAYMENT_SUCCESSED, &OfferPurchase::OnPaySuccess);
    bus.AddEventListener(EventName::PAYMENT_FAILED, &OfferPurchase::OnPayFailure);
}

void OfferPurchase::OnPaySuccess(const AppEvent<std::string>& e) {
    if (!pending_ || pending_->productId != e.data()) return;
    Pending taken = *pending_;
    // Cleared before granting, so a repeated answer finds nothing to pay.
    pending_.reset();
    if (taken.productId == PaymentController::SKU_WEEKLY_CARD)
        GrantSubscription(taken.notice);
    else
        GrantBundle();
}

void OfferPurchase::OnPayFailure(const AppEvent<>&) {
    // The failure event carries no product, so any failure ends the wait.
    pending_.reset();
}

void OfferPurchase::GrantBundle() {
    // The first coins also mark the bundle's day, so the daily coins start tomorrow.
    VIPDailyRewardDialogContext context(true, kFirstCoins, "", DailyAllowance::SuperiorBundle);
    // Once shown, the notice does the granting; falling through as well would pay 500 twice.
    if (DialogUtil::ShowDialogWithContext(VIPDailyRewardDialog::kName, context)) return;
    NoticeCoins::Credit(kFirstCoins, DailyAllowance::SuperiorBundle);
    VipStickman::Unlock();
}

void OfferPurchase::GrantSubscription(Notice notice) {
    if (notice == Notice::DailyCoins) {
        // This path unlocks the stickman even when today's coins were already given, while the VIP
        // path below returns before both.
        VipStickman::Unlock();
        // The subscriber's coins of today: none when today's were already given.
        if (!UserStrategy::IsSubscriptionRewardCoinsEnabel()) return;
        DailyRewardCoinsDialogContext context(kFirstCoins, "", DailyAllowance::VipSubscription);
        if (!DialogUtil::ShowDialogWithContext(DailyRewardCoinsDialog::kName, context))
            NoticeCoins::Credit(kFirstCoins, DailyAllowance::VipSubscription);
        return;
    }
    if (!UserStrategy::IsSubscriptionRewardCoinsEnabel()) return;
    VIPDailyRewardDialogContext context(true, kFirstCoins, "", DailyAllowance::VipSubscription);
    if (DialogUtil::ShowDialogWithContext(VIPDailyRewardDialog::kName, context)) return;
    NoticeCoins::Credit(kFirstCoins, DailyAllowance::VipSubscription);
    VipStickman::Unlock();
}

}  // namespace bm
