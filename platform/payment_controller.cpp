/*
 * Sends each purchase request to the Android side through PlatformUtils and then raises the
 * loading panel, so control returns to the game while the store works. The answer arrives later as
 * a named text message, which ReceiveAndroidMessage routes to a handler. Success and both failure
 * kinds take the panel down first and dispatch their bus event last.
 */
#include "platform/payment_controller.h"

#include "framework/dialogs/loading_dialog.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/platform_utils.h"

namespace bm {

void PaymentController::StartLoading() {
    // Without an Android side no answer would ever close the panel, which the player cannot.
    if (PlatformUtils::IsStoreAvailable()) LoadingDialog::StartLoading();
}

void PaymentController::EndLoading() {
    LoadingDialog::EndLoading();
}

void PaymentController::GotoPayment(const std::string& sku, const std::string&) {
    // Stored before the request leaves, so currentSku() already names the product when a handler
    // runs.
    currentSku_ = sku;
    PlatformUtils::BuyInk(sku);
    StartLoading();
}

void PaymentController::PayRemoveAds() {
    PlatformUtils::PayRemoveAds();
    StartLoading();
}
void PaymentController::PaySuperiorBundle() {
    PlatformUtils::PaySuperiorBundle();
    StartLoading();
}
void PaymentController::PayNoAds() {
    PlatformUtils::PayNoAds();
    StartLoading();
}
void PaymentController::PayShopSuperiorBundle() {
    PlatformUtils::PayShopSuperiorBundle();
    StartLoading();
}
void PaymentController::PaySubscription() {
    PlatformUtils::PaySubscription();
    StartLoading();
}

void PaymentController::RestorePurchases() {
    PlatformUtils::RestorePurchases();
}

void PaymentController::PaymentSuccess(const std::string& productId) {
    EndLoading();
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::PAYMENT_SUCCESSED, productId);
}

// Both failure kinds end here, told apart only by the log prefix: the text "declined" from
// PaymentFailure is logged as "PaymentFailure msg:declined". The event carries no text, and
// without a bridge only the log line is skipped.
void PaymentController::Failed(const std::string& prefix, const std::string& message) {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->logMsg(prefix + message);
    EndLoading();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::PAYMENT_FAILED);
}

void PaymentController::PaymentFailure(const std::string& message) {
    Failed("PaymentFailure msg:", message);
}

void PaymentController::PaymentCheating(const std::string& message) {
    Failed("PaymentCheating msg:", message);
}

void PaymentController::VIPLogin() {
    Reg::Get().EventDispatcher.DispatchEvent(EventName::VIP_LOGIN);
}

void PaymentController::VIPSubscribeSuccess() {
    Reg::Get().EventDispatcher.DispatchEvent(EventName::VIP_SUBSCRIBE_SUCCESS);
}

// Names must match exactly, case included. False means no handler here took the message and
// nothing was changed.
bool PaymentController::ReceiveAndroidMessage(std::string_view method, const std::string& text) {
    if (method == "PaymentSuccess")
        PaymentSuccess(text);
    else if (method == "PaymentFailure")
        PaymentFailure(text);
    else if (method == "PaymentCheating")
        PaymentCheating(text);
    else if (method == "PaymentRevoke")
        PaymentRevoke(text);
    else if (method == "VIPLogin")
        VIPLogin();
    else if (method == "VIPSubscribeSuccess")
        VIPSubscribeSuccess();
    else
        return false;
    return true;
}

}  // namespace bm
