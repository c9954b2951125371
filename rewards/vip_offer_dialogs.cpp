/*
 * Drives two paid offers, the weekly subscription and the no-ads guide, which can also sell that
 * subscription. Each Show pops the panel in, starts a shared shine sweep, pauses play and
 * subscribes to payment events; a button press goes to the payment controller, and the answer
 * comes back later as an event carrying the product. A matching product closes the dialog. Close
 * ends the pause, and OnDestroy ends it again for a dialog destroyed without Close, then removes
 * what is left of listeners and tweens. The subscription dialog also sends analytics records with
 * the player's level state.
 */
#include "rewards/vip_offer_dialogs.h"

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "platform/firebase_analytics_util.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "rewards/offer_purchase.h"

namespace bm {
namespace {

constexpr const char* kVipMessage =
    "VIP Membership offers a weekly subscription, After buying this subscription, you will "
    "unlock following features: +500 coins, daily gift, one rare dress and remove pop-up ads. "
    "This is an Auto-renewable subscription. Payment is charged to Google account after "
    "confirmation. The subscription is renewed unless you turn it off 24h before the period "
    "ends. Your account will be charged for renewal as well. You can turn if off in you "
    "account settings. For more information. Check the links below: ";

// Changes the height only and keeps the template's width; a rect missing from the template is
// skipped.
void SetHeight(const Weak<RectTransform>& rect, float height) {
    if (!rect) return;
    rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

// Waits first, then sweeps. With x at -200 and a wait of 1.5, the shine rests 1.5 seconds and
// crosses to 200 in 0.6, a cycle of 2.1 seconds. The start is read at the call, so call this
// before anything else moves the shine; an x of 0 would give no movement. Unscaled time lets it
// run while the game is paused.
std::shared_ptr<Sequence> SweepShine(RectTransform& shine, float wait) {
    float startX = shine.anchoredPosition().x;
    auto sweep = Sequence::Create();
    sweep->AppendInterval(wait).Append(Tweens::AnchorPosX(shine, -startX, 0.6f));
    sweep->SetLoops(-1).SetUnscaledTime().SetLink(shine.gameObject());
    return sweep;
}

void VIPDialog::Fields(FieldReader& f) {
    f("messageText", messageText)("closeButton", closeButton)("payButton", payButton);
    f("flashShadow", flashShadow)("dialogContainer", dialogContainer);
    f("particleSystems", particleSystems)("privacyUrl", privacyUrl);
}

void VIPDialog::Show() {
    Dialog::Show();
    if (messageText) messageText->text = kVipMessage;
    if (closeButton) closeButton->onClick.AddListener(this, &VIPDialog::OnCloseButtonClicked);
    if (payButton) payButton->onClick.AddListener(this, &VIPDialog::OnPayButtonClicked);
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    for (auto& particles : particleSystems)
        if (particles) {
            particles->gameObject()->SetActive(true);
            particles->Play();
        }
    if (RectTransform* shine = flashShadow.Get()) flashTweener = SweepShine(*shine, 1.5f);
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::PAYMENT_SUCCESSED, this, &VIPDialog::OnPaySuccess);
    bus.AddEventListener(EventName::PAYMENT_FAILED, this, &VIPDialog::OnPayFailure);
    // Marks both subscriptions at once, so StopListening has to remove the two together.
    listening_ = true;
    PlatformUtils::ReportRealTimeEvent("vip", "show", Source());
    SendRecord("vip_show");
    pause_.Begin(this);
}

// Builds the same set of parameters for the show, pay and success events, so the three steps can
// be compared. The values are read at the moment of the call: coins or retries that change between
// two events show up in the later one. The ordered JSON type keeps the keys in the order they are
// added here.
void VIPDialog::SendRecord(const char* eventName) const {
    int level = GameRecord::CurrentLevel();
    const UserBehaviour& behaviour = UserBehaviour::Instance();
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(level);
    params["retry_times"] = behaviour.GetRetryCount(level);
    params["use_hint_count"] = behaviour.GetUseHintCount(level);
    params["coin_volume"] = GameRecord::CoinsVolume();
    // Counts as 0 for a player whose total was never stored.
    params["video_ad_count"] = CPlayerPrefs::GetInt(PrefKeys::WatchVideoAdTotalCount, 0);
    params["vip_source"] = Source();
    FirebaseAnalyticsUtil::SendEvent(eventName, params.dump());
}

void VIPDialog::OnPayButtonClicked() {
    SoundHelper::Button();
    // The offer is registered before the payment is started, so an early answer finds it. No
    // notice kind is given here, whereas the no-ads guide asks for DailyCoins for the same
    // product.
    OfferPurchase::Begin(PaymentController::SKU_WEEKLY_CARD);
    if (PaymentController* payment = PaymentController::Instance()) payment->PaySubscription();
    PlatformUtils::ReportRealTimeEvent("vip", "pay", Source());
    SendRecord("vip_pay");
}

void VIPDialog::OnRestoreClicked() {
    SoundHelper::Button();
    // A restore registers no offer and does not close the dialog; that happens only if a success
    // event for the weekly product follows.
    if (PaymentController* payment = PaymentController::Instance()) payment->RestorePurchases();
    PlatformUtils::ReportRealTimeEvent("vip", "restore", Source());
}

void VIPDialog::OpenPrivacy() {
    if (privacyUrl.empty()) {
        Log::Warning("VIPDialog: no privacy page is set for this app");
        return;
    }
    PlatformUtils::OpenUrl(privacyUrl);
}

void VIPDialog::OnPaySuccess(const AppEvent<std::string>& e) {
    // Other products report success through the same event, and they must neither close this
    // dialog nor count as a VIP sale.
    if (e.data() != PaymentController::SKU_WEEKLY_CARD) return;
    // The coins and their notice come with the purchase (OfferPurchase), day check included.
    PlatformUtils::ReportRealTimeEvent("vip", "pay_success", Source());
    SendRecord("vip_pay_success");
    Close();
}

// A failed payment is only logged. The dialog stays open and paused, so the player can try again
// or close it.
void VIPDialog::OnPayFailure(const AppEvent<>&) {
    Log::Error("VIPDialog OnPayFailure ");
}

void VIPDialog::OnCloseButtonClicked() {
    SoundHelper::Button();
    Close();
}

void VIPDialog::Close() {
    if (tweener) tweener->Kill();
    pause_.End(this);
    Dialog::Close();
}

void VIPDialog::StopListening() {
    // The flag limits removal to one time and covers a dialog destroyed before Show subscribed.
    // The registry check keeps shutdown from reaching for a dispatcher that no longer exists.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::PAYMENT_SUCCESSED, this, &VIPDialog::OnPaySuccess);
    bus.RemoveEventListener(EventName::PAYMENT_FAILED, this, &VIPDialog::OnPayFailure);
}

void VIPDialog::OnDestroy() {
    StopListening();
    // Needed for a dialog destroyed without Close, which would otherwise leave its pause in force.
    pause_.End(this);
    for (auto& particles : particleSystems)
        if (particles && particles->gameObject()->activeSelf())
            World::Get().Destroy(particles->gameObject());
    if (flashTweener) flashTweener->Kill();
}

void NoAdsGuideDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("flashShadow", flashShadow);
    f("bgRectTransform", bgRectTransform)("containerRectTransform", containerRectTransform);
    f("vipContainer", vipContainer);
}

void NoAdsGuideDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    bool vipHidden = ConfigController::IsVIPFuncHide();
    // Hiding the VIP block takes 700 units off both rects: 1350 to 650 for the container and 1302
    // to 602 for the background. The container stays 48 taller in either case, so change the four
    // numbers together.
    SetHeight(containerRectTransform, vipHidden ? 650 : 1350);
    SetHeight(bgRectTransform, vipHidden ? 602 : 1302);
    if (vipContainer) vipContainer->SetActive(!vipHidden);
    if (RectTransform* shine = flashShadow.Get()) flashTweener = SweepShine(*shine, 1.5f);
    pause_.Begin(this);
    Reg::Get().EventDispatcher.AddEventListener(EventName::PAYMENT_SUCCESSED, this,
                                                &NoAdsGuideDialog::OnPaySuccess);
    listening_ = true;
    PlatformUtils::ReportRealTimeEvent("no_ads", "guide_dialog", "show");
}

void NoAdsGuideDialog::OnPayNoAdsButtonClick() {
    // Unlike the VIP button below, this one registers nothing with OfferPurchase; the dialog just
    // waits for the success event.
    if (PaymentController* payment = PaymentController::Instance()) payment->PayNoAds();
    PlatformUtils::ReportRealTimeEvent("no_ads", "pay", "no_ads");
}

void NoAdsGuideDialog::OnPayVIPClick() {
    // The DailyCoins notice is chosen here, when the offer is registered, and not when the payment
    // succeeds.
    OfferPurchase::Begin(PaymentController::SKU_WEEKLY_CARD, OfferPurchase::Notice::DailyCoins);
    if (PaymentController* payment = PaymentController::Instance()) payment->PaySubscription();
    PlatformUtils::ReportRealTimeEvent("no_ads", "pay", "vip");
}

void NoAdsGuideDialog::OnPaySuccess(const AppEvent<std::string>& e) {
    const std::string& product = e.data();
    bool vip = product == PaymentController::SKU_WEEKLY_CARD;
    // Three products end this guide: the weekly card and the two no-ads ones. The discounted
    // product is reported as "no_ads" too, since only the weekly card sets vip.
    if (!vip && product != "no_ads" && product != "remove_ads_discount") return;
    // Unsubscribed before closing, so a repeated success event cannot report the sale twice while
    // the dialog goes away.
    StopListening();
    Close();
    PlatformUtils::ReportRealTimeEvent("no_ads", "pay_success", vip ? "vip" : "no_ads");
}

void NoAdsGuideDialog::Close() {
    if (tweener) tweener->Kill();
    pause_.End(this);
    Dialog::Close();
}

void NoAdsGuideDialog::StopListening() {
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::PAYMENT_SUCCESSED, this,
                                                   &NoAdsGuideDialog::OnPaySuccess);
}

void NoAdsGuideDialog::OnDestroy() {
    // Repeats what Close does, for a dialog destroyed without it; after a normal close the call
    // comes a second time.
    pause_.End(this);
    if (flashTweener) flashTweener->Kill();
    StopListening();
}

}  // namespace bm
