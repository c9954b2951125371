/*
 * Decides in Start whether the entry shows at all, and listens for payments only if it does. A
 * successful payment for a listed product then hides it while the page is open.
 */
#include "rewards/remove_ads_button.h"

#include <array>
#include <string_view>

#include "data/config_controller.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// Compared as whole strings with the payment event's data; a product missing here leaves the entry
// visible until Start runs again.
constexpr std::array<std::string_view, 6> kAdRemovingProducts = {
    "remove_ads", "superior_bundle", "shop_superior_bundle",
    "week_card",  "no_ads",          "remove_ads_discount"};

}  // namespace

bool RemoveAdsButton::ShouldHide() {
    // Compares the display level of the last passed level: 9 hides the entry, 10 lets it through
    // to the other checks.
    return GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < kFirstLevel ||
           ConfigController::IsVIPFuncHide() || PlatformUtils::IsAdFreeUser() ||
           PlatformUtils::IsSuperiorBundleUnlocked() || PlatformUtils::IsWeeklySubscribeUnlocked();
}

void RemoveAdsButton::Start() {
    if (ShouldHide()) {
        gameObject()->SetActive(false);
        return;
    }
    Reg::Get().EventDispatcher.AddEventListener(EventName::PAYMENT_SUCCESSED, this,
                                                &RemoveAdsButton::OnPaySuccess);
    listening_ = true;
}

void RemoveAdsButton::OnPaySuccess(const AppEvent<std::string>& e) {
    bool removesAds = false;
    for (std::string_view product : kAdRemovingProducts)
        if (product == e.data()) removesAds = true;
    if (!removesAds) return;
    // Called by hand to unsubscribe; it clears listening_, so the later call at destruction
    // returns at once.
    OnDestroy();
    gameObject()->SetActive(false);
}

void RemoveAdsButton::OnDestroy() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::PAYMENT_SUCCESSED, this,
                                                   &RemoveAdsButton::OnPaySuccess);
}

}  // namespace bm
