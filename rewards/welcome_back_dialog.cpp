/*
 * Offers a returning player a small coin reward, with a larger one for watching a video. Show
 * fixes the amount, subscribes to the video and coin events and enables the video button once an
 * ad is ready. A claim or the closing of the video leads, after a short delay, to ShowRewardAnim,
 * which lets one flight through per dialog. The end of the flight closes the dialog, and OnDestroy
 * removes the four listeners.
 */
#include "rewards/welcome_back_dialog.h"

#include <string>

#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/add_coin_animation.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"

namespace bm {
namespace {

// Seconds between a claim or the closing of the video and the start of the coin flight.
constexpr float kAnimDelay = 0.3f;

}  // namespace

WelcomeBackDialog* WelcomeBackDialog::ShowDialog() {
    // Gives null when no dialog was opened or when the template holds another type, so callers
    // must check the result.
    return dynamic_cast<WelcomeBackDialog*>(DialogUtil::ShowDialog(kName));
}

void WelcomeBackDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("watchADButton", watchADButton);
    f("watchADButtonLoading", watchADButtonLoading)("videoImage", videoImage);
    f("initCountText", initCountText);
}

void WelcomeBackDialog::Show() {
    Dialog::Show();
    // Subscribed before the ad is asked to load further down, so that a quick answer is not
    // missed.
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::LOGIN_VIDEO_REWARDED, this,
                         &WelcomeBackDialog::OnVideoRewarded);
    bus.AddEventListener(EventName::LOGIN_VIDEO_LOADED, this, &WelcomeBackDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::LOGIN_VIDEO_CLOSED, this, &WelcomeBackDialog::OnVideoClosed);
    bus.AddEventListener(EventName::EVENT_ADD_COINS_ANIM_END, this,
                         &WelcomeBackDialog::OnCoinsLanded);
    listening_ = true;

    // Drawn once and kept, so the amount shown is the amount paid. The upper bound is exclusive:
    // the draw gives 5 to 24, while a login reward is a fixed 100.
    initReward = Reg::Get().isFromLoginReward ? kLoginRewardCoins : Random::Range(5, 25);
    if (initCountText) initCountText->text = "+" + std::to_string(initReward);

    AppHintRewardAd& video = AppHintRewardAd::LoginReward();
    bool ready = video.IsLoadedWhenShow();
    if (watchADButtonLoading) watchADButtonLoading->SetActive(!ready);
    if (videoImage) videoImage->SetActive(ready);
    if (watchADButton) watchADButton->SetInteractable(ready);
    if (ready) {
        if (AndroidAdBridge* bridge = AndroidAdBridge::Instance())
            bridge->logMsg("WelcomeBackDialog 111:");
    } else {
        // Must be set before LoadAd: OnVideoLoaded ignores loads while this is false, so an
        // immediate answer would leave the button disabled.
        shownWatchADLoading = true;
        // Nothing else asks for this placement: the button waits for the load it starts here.
        if (!video.IsLoaded()) video.LoadAd();
    }
    PlatformUtils::recordLoginRewardShown();
    PlatformUtils::ReportRealTimeEvent("welback", "show", "");

    // Play runs on under this dialog, so its pop-in runs on game time.
    if (dialogContainer) {
        Transform& panel = dialogContainer->transform();
        panel.SetLocalScale({0, 0, 1});
        // OutBack carries the panel slightly past full size before it settles at 1.
        tweener = Tweens::Scale(panel, Vec3{1, 1, 1}, 0.5f);
        tweener->SetEase(Ease::OutBack).SetLink(gameObject());
    }
}

void WelcomeBackDialog::OnVideoLoaded(const AppEvent<>&) {
    // Skips loads that come when the button was ready from the start or has already been switched
    // on.
    if (!shownWatchADLoading) return;
    shownWatchADLoading = false;
    if (watchADButton) watchADButton->SetInteractable(true);
    if (videoImage) videoImage->SetActive(true);
    if (watchADButtonLoading) watchADButtonLoading->SetActive(false);
}

void WelcomeBackDialog::OnClaimClicked() {
    // Guards the claim button alone; a claim followed by a video is sorted out in ShowRewardAnim.
    if (isRewarded) return;
    isRewarded = true;
    SoundHelper::Button();
    Timer::Schedule(
        kAnimDelay, [this] { ShowRewardAnim(initReward); }, this);
    PlatformUtils::ReportRealTimeEvent("welback", "claim", "");
}

void WelcomeBackDialog::OnVideoClicked() {
    if (isClickVideoBtn) return;
    isClickVideoBtn = true;
    SoundHelper::Button();
    VideoController::Instance().TryLookVideo(AppHintRewardAd::LoginReward());
    PlatformUtils::ReportRealTimeEvent("welback", "video_click", "");
}

void WelcomeBackDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    // Only remembers the reward. The payment waits for the close event, so this event has to come
    // first to be counted.
    hasReward = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void WelcomeBackDialog::OnVideoClosed(const AppEvent<>&) {
    // With 15 coins shown, a rewarded video pays 15 + 200 = 215, and one closed early still pays
    // the 15. The sum is captured now, so a later change of hasReward does not alter it.
    int coins = initReward + (hasReward ? kVideoCoins : 0);
    Timer::Schedule(
        kAnimDelay, [this, coins] { ShowRewardAnim(coins); }, this);
}

void WelcomeBackDialog::ShowRewardAnim(int coins) {
    // The first caller wins. If a claim for 15 is followed by a video worth 215, both timers fire
    // but only the 15 are paid.
    if (isShowRewardAnim) return;
    isShowRewardAnim = true;
    if (AddCoinAnimation* anim = AddCoinAnimation::Open(coins)) {
        anim->isPositionCenter = false;
        anim->gameObject()->SetActive(true);
    } else {
        Close();  // credited at once without its overlay; nothing will land to close this
    }
}

// The event carries no data, so the end of a coin flight started elsewhere closes this dialog as
// well.
void WelcomeBackDialog::OnCoinsLanded(const AppEvent<>&) {
    Close();
}

void WelcomeBackDialog::OnCloseClicked() {
    Close();
    PlatformUtils::ReportRealTimeEvent("welback", "dialog_close", "");
}

void WelcomeBackDialog::Close() {
    if (tweener) tweener->Kill();
    Dialog::Close();
}

void WelcomeBackDialog::OnDestroy() {
    // The four listeners stay registered through Close and are removed only here. A dialog that
    // never reached Show has nothing to remove, and neither has one that outlives the registry.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::LOGIN_VIDEO_REWARDED, this,
                            &WelcomeBackDialog::OnVideoRewarded);
    bus.RemoveEventListener(EventName::LOGIN_VIDEO_LOADED, this, &WelcomeBackDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::LOGIN_VIDEO_CLOSED, this, &WelcomeBackDialog::OnVideoClosed);
    bus.RemoveEventListener(EventName::EVENT_ADD_COINS_ANIM_END, this,
                            &WelcomeBackDialog::OnCoinsLanded);
}

}  // namespace bm
