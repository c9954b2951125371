#pragma once
// The bundle purchase waiting for the store's answer. Its first reward (500 coins and the VIP
// notice) is granted here, once per purchase started, whoever hears the answer and whether or
// not the dialog that started it is still open.

#include <optional>
#include <string>

#include "framework/events/app_event.h"

namespace bm {

class BundlePurchase {
public:
    static constexpr int kFirstCoins = 500;

    // productId: "superior_bundle" or "shop_superior_bundle".
    static void Begin(const std::string& productId);
    static bool Waiting() { return pending_.has_value(); }
    static void Drop() { pending_.reset(); }

private:
    static void OnPaySuccess(const AppEvent<std::string>& e);
    static void OnPayFailure(const AppEvent<>& e);
    static void Grant();

    static inline std::optional<std::string> pending_;
};

}  // namespace bm
