/*
 * Credits a paid coin pack when the answer arrives with no shop open. Begin stores the pack and
 * listens for both answers; Take hands it out once, which keeps two receivers of the same answer
 * from both crediting it.
 */
#include "rewards/coin_purchase.h"

#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "rewards/shop_dialog.h"

namespace bm {

void CoinPurchase::Begin(const ShopItemInfo& info) {
    pending_ = info;
    auto& bus = Reg::Get().EventDispatcher;
    // One registration each, however many purchases were started.
    bus.RemoveEventListener(EventName::PAYMENT_SUCCESSED, &CoinPurchase::OnPaySuccess);
    bus.RemoveEventListener(EventName::PAYMENT_FAILED, &CoinPurchase::OnPayFailure);
    bus.AddEventListener(EventName::PAYMENT_SUCCESSED, &CoinPurchase::OnPaySuccess);
    bus.AddEventListener(EventName::PAYMENT_FAILED, &CoinPurchase::OnPayFailure);
}

// A different product id gets nothing and leaves the waiting pack in place. The copy is made
// before the reset, which empties the original.
std::optional<ShopItemInfo> CoinPurchase::Take(const std::string& productId) {
    if (!pending_ || pending_->SkuInfo != productId) return std::nullopt;
    auto info = pending_;
    pending_.reset();
    return info;
}

void CoinPurchase::OnPaySuccess(const AppEvent<std::string>& e) {
    if (ShopDialog::Showing()) return;  // the open shop flies the coins from its row
    if (auto info = Take(e.data())) AddCoinsAnimation::AddCoins(info->Ink, Vec3{0, 0, 0}, true);
}

void CoinPurchase::OnPayFailure(const AppEvent<>&) {
    if (!ShopDialog::Showing()) Drop();
}

}  // namespace bm
