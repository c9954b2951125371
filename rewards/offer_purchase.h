#pragma once
// The offer purchase waiting for the store's answer: the bundle or the weekly subscription. Its
// first reward (500 coins with a notice) is granted here, once per purchase started, whoever
// hears the answer and whether or not the dialog that started it is still open. An answer
// nobody started (a renewal or a restore) grants nothing here.

#include <optional>
#include <string>

#include "framework/events/app_event.h"

namespace bm {

class OfferPurchase {
public:
    static constexpr int kFirstCoins = 500;

    // How the subscription's first coins are shown: the VIP notice, or the plain coin notice.
    enum class Notice { Vip, DailyCoins };

    // productId: "superior_bundle", "shop_superior_bundle" or "week_card".
    static void Begin(const std::string& productId, Notice notice = Notice::Vip);
    static bool Waiting() { return pending_.has_value(); }
    static void Drop() { pending_.reset(); }

private:
    struct Pending {
        std::string productId;
        Notice notice;
    };
    static void OnPaySuccess(const AppEvent<std::string>& e);
    static void OnPayFailure(const AppEvent<>& e);
    static void GrantBundle();
    static void GrantSubscription(Notice notice);

    static inline std::optional<Pending> pending_;
};

}  // namespace bm
