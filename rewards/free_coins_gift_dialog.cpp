/*
 * Offers two coin gifts in one dialog: a free one that returns after a wait, and one earned by
 * watching a video. Show rolls the free amount, holds the pause, sets both buttons and subscribes
 * to the video events. Update keeps the free button and its clock in step with the wait, while the
 * video button changes on load and close events. Paying a gift leaves the dialog open, so both can
 * be taken in one visit.
 */
#include "rewards/free_coins_gift_dialog.h"

#include <string>

#include "data/c_player_prefs.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

Vec3 PositionOf(const Weak<GameObject>& object) {
    // Without the image the coins start from the origin, so a missing picture does not stop the
    // payment.
    return object ? object->transform().position() : Vec3{0, 0, 0};
}

}  // namespace

void FreeCoinsGiftDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("coinText", coinText)("freeCoinImage", freeCoinImage);
    f("clockText", clockText)("freeCoinText", freeCoinText)("videoCoinImage", videoCoinImage);
    f("videoLoadingImage", videoLoadingImage)("videoIconImage", videoIconImage);
    f("freeCoinBtn", freeCoinBtn)("videoCoinBtn", videoCoinBtn)("rewardCoins", rewardCoins);
}

void FreeCoinsGiftDialog::Show() {
    Dialog::Show();
    // Rolled once per showing and before RefreshFreeButton, so the amount on the label is the
    // amount paid.
    freeCoins_ = Random::Range(20, 50);
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    if (coinText) coinTextTweener = PopIn(coinText->transform());
    // Keyed by this dialog; Close and OnDestroy release it with the same key.
    PauseHolds::Hold(this);
    RefreshVideoButton();
    RefreshFreeButton();
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::FREE_COINS_VIDEO_REWARDED, this,
                         &FreeCoinsGiftDialog::OnVideoRewarded);
    bus.AddEventListener(EventName::FREE_COINS_VIDEO_LOADED, this,
                         &FreeCoinsGiftDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::FREE_COINS_VIDEO_CLOSED, this,
                         &FreeCoinsGiftDialog::OnVideoClosed);
    // Tells OnDestroy that there are listeners to remove.
    listening_ = true;
}

void FreeCoinsGiftDialog::RefreshVideoButton() {
    bool ready = AppHintRewardAd::FreeCoins().IsLoadedWhenShow();
    // Until a video is loaded the button is disabled and the loading picture replaces the video
    // icon.
    if (videoCoinBtn) videoCoinBtn->interactable = ready;
    if (videoIconImage) videoIconImage->SetActive(ready);
    if (videoLoadingImage) videoLoadingImage->SetActive(!ready);
}

void FreeCoinsGiftDialog::RefreshFreeButton() {
    // The clock and the gift are opposites: during the wait the clock shows and the button is
    // disabled, otherwise the gift picture and amount show.
    bool waiting = CPlayerPrefs::IsInFreeCoinsTime();
    if (freeCoinBtn) freeCoinBtn->interactable = !waiting;
    if (freeCoinImage) freeCoinImage->SetActive(!waiting);
    if (clockText) {
        clockText->gameObject()->SetActive(waiting);
        if (waiting) clockText->text = CPlayerPrefs::GetFreeCoinsTimeLeft();
    }
    if (freeCoinText) {
        freeCoinText->gameObject()->SetActive(!waiting);
        freeCoinText->text = "+" + std::to_string(freeCoins_);
    }
}

void FreeCoinsGiftDialog::Update() {
    // Polled each frame, because no event here announces the end of the wait; this also keeps the
    // clock text current.
    RefreshFreeButton();
}

void FreeCoinsGiftDialog::OnFreeCoinsClicked() {
    // The button is greyed while the gift waits; a tap that still gets through pays nothing.
    if (CPlayerPrefs::IsInFreeCoinsTime()) return;
    // The new wait is recorded before the coins are paid, so a quick second tap stops at the check
    // above.
    CPlayerPrefs::AddFreeCoinsEndTime();
    AddCoinsAnimation::AddCoins(freeCoins_, PositionOf(freeCoinImage), true);
    // Switches to the clock right away instead of on the next frame.
    RefreshFreeButton();
    PlatformUtils::ReportRealTimeEvent("bonus", "free_coins_click", "");
}

void FreeCoinsGiftDialog::OnVideoClicked() {
    AppHintRewardAd::FreeCoins().ShowAd();
    PlatformUtils::ReportRealTimeEvent("bonus", "video_click", "");
}

void FreeCoinsGiftDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    // Only remembered here; the coins are paid when the video closes and the dialog is back in
    // view.
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void FreeCoinsGiftDialog::OnVideoLoaded(const AppEvent<>&) {
    RefreshVideoButton();
}

void FreeCoinsGiftDialog::OnVideoClosed(const AppEvent<>&) {
    // A video closed early arrives without the flag and pays nothing. Clearing the flag before
    // paying means each reward is used once, and another video can earn again.
    if (isRewarded) {
        isRewarded = false;
        AddCoinsAnimation::AddCoins(rewardCoins, PositionOf(videoCoinImage), true);
    }
    // The ad just shown may be used up, so the button is set again from the current load state.
    RefreshVideoButton();
}

void FreeCoinsGiftDialog::OnBuyCoinsClick() {
    DialogUtil::ShowDialog("ShopDialog");
    Close();
}

void FreeCoinsGiftDialog::OnCloseClicked() {
    Close();
}

void FreeCoinsGiftDialog::OnBackClicked() {
    Close();
}

void FreeCoinsGiftDialog::Close() {
    // Both pop-ins are stopped first, so neither goes on animating a dialog that is closing.
    if (tweener) tweener->Kill();
    if (coinTextTweener) coinTextTweener->Kill();
    PauseHolds::Release(this);
    Dialog::Close();
}

void FreeCoinsGiftDialog::OnDestroy() {
    // Released ahead of the early return below, so a dialog destroyed without Close, or after the
    // registry is gone, does not keep its pause.
    PauseHolds::Release(this);
    if (!listening_ || !Reg::exists()) return;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::FREE_COINS_VIDEO_REWARDED, this,
                            &FreeCoinsGiftDialog::OnVideoRewarded);
    bus.RemoveEventListener(EventName::FREE_COINS_VIDEO_LOADED, this,
                            &FreeCoinsGiftDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::FREE_COINS_VIDEO_CLOSED, this,
                            &FreeCoinsGiftDialog::OnVideoClosed);
}

}  // namespace bm
