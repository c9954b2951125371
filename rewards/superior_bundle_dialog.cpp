/*
 * Runs the bundle offer from opening to teardown. Show animates the panel, starts the shine,
 * pauses play and subscribes to the payment event; the pay button registers the purchase and hands
 * over to the payment controller; the success event, which carries the product bought, closes the
 * dialog. An owner is turned away both on opening and on paying. Close ends the pause at once,
 * while OnDestroy stops the shine, removes active particles and drops a listener that is still
 * registered.
 */
#include "rewards/superior_bundle_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "rewards/offer_purchase.h"

namespace bm {

void SuperiorBundleDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("particleSystems", particleSystems);
    f("flashShadow", flashShadow);
}

void SuperiorBundleDialog::Show() {
    Dialog::Show();
    if (PlatformUtils::IsSuperiorBundleUnlocked()) {
        // Every entry hides from an owner; one that did not must not sell the bundle twice.
        Log::Warning("SuperiorBundleDialog opened for a bundle owner; closed");
        Close();
        return;
    }
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    for (auto& particles : particleSystems)
        if (particles) {
            particles->gameObject()->SetActive(true);
            particles->Play();
        }
    // With a start x of -300 the shine slides to 300 in 0.6 seconds, rests for one second and
    // starts over. Unscaled time keeps it moving while the dialog holds the game paused.
    if (RectTransform* shine = flashShadow.Get()) {
        startFlashShadowX = shine->anchoredPosition().x;
        flashTweener = Sequence::Create();
        flashTweener->Append(Tweens::AnchorPosX(*shine, -startFlashShadowX, 0.6f))
            .AppendInterval(1.0f);
        flashTweener->SetLoops(-1).SetUnscaledTime().SetLink(shine->gameObject());
    }
    pause_.Begin(this);
    Reg::Get().EventDispatcher.AddEventListener(EventName::PAYMENT_SUCCESSED, this,
                                                &SuperiorBundleDialog::OnPaySuccess);
    listening_ = true;
    PlatformUtils::ReportRealTimeEvent("super_bundle", "guide_dialog", "show");
}

void SuperiorBundleDialog::OnPayButtonClick() {
    if (PlatformUtils::IsSuperiorBundleUnlocked()) {
        Close();
        return;
    }
    // Registered before the payment starts, so that an answer arriving at once already finds the
    // offer in place.
    OfferPurchase::Begin(PaymentController::GetSuperiouBundleSku(false));
    if (PaymentController* payment = PaymentController::Instance()) payment->PaySuperiorBundle();
    PlatformUtils::ReportRealTimeEvent("super_bundle", "guide_dialog", "pay");
}

void SuperiorBundleDialog::OnPaySuccess(const AppEvent<std::string>& e) {
    // The event is shared by all products, so a purchase of something else must leave this offer
    // open.
    if (e.data() != PaymentController::GetSuperiouBundleSku(false)) return;
    StopListening();
    Close();
    // The reward itself is the purchase's: OfferPurchase grants it, open dialog or not.
    PlatformUtils::ReportRealTimeEvent("super_bundle", "guide_dialog", "pay_success");
}

void SuperiorBundleDialog::StopListening() {
    // Reached from both OnPaySuccess and OnDestroy; the flag turns the second call into a no-op.
    // During shutdown the registry may already be gone, and then there is no dispatcher to leave.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::PAYMENT_SUCCESSED, this,
                                                   &SuperiorBundleDialog::OnPaySuccess);
}

void SuperiorBundleDialog::Close() {
    if (tweener) tweener->Kill();
    // End runs here and again in OnDestroy, and for an owner without a Begin before it, so it has
    // to accept unmatched calls.
    pause_.End(this);
    Dialog::Close();
}

void SuperiorBundleDialog::OnDestroy() {
    pause_.End(this);
    for (auto& particles : particleSystems)
        if (particles && particles->gameObject()->activeSelf())
            World::Get().Destroy(particles->gameObject());
    if (flashTweener) flashTweener->Kill();
    StopListening();
}

}  // namespace bm
