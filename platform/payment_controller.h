#pragma once
// Starts in-app purchases on the Android side and turns the store's answers (messages) into the
// bus events the shop, offer and VIP screens hear.

#include <string>

#include "android/message_receiver.h"
#include "engine/core/component.h"

namespace bm {

class PaymentController : public Component, public android::MessageReceiver {
public:
    static constexpr const char* SKU_WEEKLY_CARD = "week_card";

    // The controller that woke last.
    static PaymentController* Instance() { return instance_.Get(); }

    void Awake() override { instance_ = this; }

    // Requests; each opens the loading panel until the store answers (no panel without an
    // Android side, which never answers).
    // A coin pack (or any product bought by id); the product stays known until the answer.
    void GotoPayment(const std::string& sku, const std::string& from);
    const std::string& currentSku() const { return currentSku_; }
    void PayRemoveAds();
    void PaySuperiorBundle();
    void PayNoAds();
    void PayShopSuperiorBundle();
    void PaySubscription();
    // No panel: the store answers with its own notice, not with a message.
    void RestorePurchases();
    static std::string GetSuperiouBundleSku(bool isFromShop) {
        return isFromShop ? "shop_superior_bundle" : "superior_bundle";
    }

    // Messages from the Android side.
    void PaymentSuccess(const std::string& productId);
    void PaymentFailure(const std::string& message);
    void PaymentCheating(const std::string& message);
    void PaymentRevoke(const std::string&) {}
    void VIPLogin();
    void VIPSubscribeSuccess();

    bool ReceiveAndroidMessage(std::string_view method, const std::string& text) override;

private:
    void Failed(const std::string& prefix, const std::string& message);
    // The loading panel of the dialog framework covers the screen while the store works.
    static void StartLoading();
    static void EndLoading();

    std::string currentSku_;

    static inline Weak<PaymentController> instance_;
};

}  // namespace bm
