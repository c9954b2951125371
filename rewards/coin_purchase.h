#pragma once
// The coin pack whose purchase is waiting for the store's answer. The answer credits it once:
// through the shop that is open when it arrives, or, with no shop open any more, by a coin
// flight of its own, so coins paid for are never lost to a closed dialog or a scene change.

#include <optional>
#include <string>

#include "framework/events/app_event.h"
#include "rewards/shop_helper.h"

namespace bm {

class CoinPurchase {
public:
    static void Begin(const ShopItemInfo& info);
    // The waiting pack when productId is its product; it is then no longer waiting.
    static std::optional<ShopItemInfo> Take(const std::string& productId);
    static void Drop() { pending_.reset(); }
    static bool Waiting() { return pending_.has_value(); }

private:
    static void OnPaySuccess(const AppEvent<std::string>& e);
    static void OnPayFailure(const AppEvent<>& e);

    static inline std::optional<ShopItemInfo> pending_;
};

}  // namespace bm
