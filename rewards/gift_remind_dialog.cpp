/*
 * Shows a received gift and settles what it owes at most once, whichever way the notice goes away.
 * Show() fixes the video multiple, lets Layout() fill in picture and texts, and for a small-spin
 * prize sets up the video button and, unless it is a hint, the video events. The claim button,
 * close button, back key and a finished video all end in Close(), while a scene change reaches
 * only OnDestroy(). All of them share settled_: the first to settle sets it, and Credit() and
 * SettleAsClosed() do nothing afterwards.
 */
#include "rewards/gift_remind_dialog.h"

#include "data/ball_effect_container.h"
#include "data/ball_manager.h"
#include "data/ink_color_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/effects/reward_image_anim.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "platform/app_hint_reward_ad.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/notice_coins.h"

namespace bm {
namespace {

// What Context() returns when the dialog was opened without one. Type None matches no branch in
// Layout() and is no coin gift, so such a notice keeps its template texts and pays nothing.
const GiftRemindDialogContext kNoGift(GiftType::None, "");

void Dispatch(const char* name) {
    Reg::Get().EventDispatcher.DispatchEvent(name);
}

void SetText(const Weak<Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Shown(const Weak<Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// Ball_RandomCoin counts as a ball here and is absent from IsCoinGift(), so its notice shows a
// ball and credits no coins.
bool IsBallGift(GiftType type) {
    return type == GiftType::Ball || type == GiftType::EffectBall ||
           type == GiftType::Ball_RandomCoin;
}

// The factor on TypeValue once a video is watched: 50 coins become 200, 100 become 300, 200 become
// 400. Other types keep 1, so a video pays them the plain amount.
int VideoMultiple(GiftType type) {
    switch (type) {
        case GiftType::Coin_100:
            return 3;
        case GiftType::Coin_50:
            return 4;
        case GiftType::Coin_200:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

// Decides the layout and whether the claim and close buttons pay. A new coin type left out of this
// list would show no amount, and neither button would credit it. OnVideoClosed() does not ask
// here; it multiplies TypeValue whatever the type.
bool GiftRemindDialog::IsCoinGift(GiftType type) {
    switch (type) {
        case GiftType::Coin_100:
        case GiftType::Coin_50:
        case GiftType::Coin_150:
        case GiftType::Coin_250:
        case GiftType::Coin_300:
        case GiftType::Coin_500:
        case GiftType::Coin_200:
            return true;
        default:
            return false;
    }
}

void GiftRemindDialog::Fields(FieldReader& f) {
    f("image", image)("remindText", remindText)("messageText", messageText)("btnText", btnText);
    f("dialogContainer", dialogContainer)("watchVideoBtn", watchVideoBtn);
    f("watchVideoText", watchVideoText)("claimBtn", claimBtn);
    f("ballEffectContainer", ballEffectContainer);
}

const GiftRemindDialogContext& GiftRemindDialog::Context() const {
    return dialogContext ? *dialogContext : kNoGift;
}

void GiftRemindDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    if (!dialogContext) Log::Warning("GiftRemindDialog shown without its gift");
    const auto& c = Context();
    bool ready = AppHintRewardAd::FloatLuckySpin().IsLoadedWhenShow();
    // Fixed by the gift, not by the video's readiness at this moment, so a video that loads
    // later still pays the multiple its button promises.
    multiple = VideoMultiple(c.Type);
    Layout();
    if (image) rewardImageAnim = image->gameObject()->GetComponent<RewardImageAnim>();
    // Other callers' notices have no video offer. They return before any listener is added, so
    // listening_ stays false and OnDestroy() has nothing to remove.
    if (!c.IsFromFloatLuckySpin) return;
    // For a hint the video button means "use it now", and OnVideoClicked() branches on the type
    // for the same reason. No video is involved, hence the return before the video events are
    // registered.
    if (c.Type == GiftType::Hint) {
        SetText(watchVideoText, "USE NOW");
        Shown(claimBtn, false);
        Shown(watchVideoBtn, true);
        if (watchVideoBtn)
            watchVideoBtn->onClick.AddListener(this, &GiftRemindDialog::OnVideoClicked);
        return;
    }
    if (ready) {
        UpdateVideoButton(true);
        if (watchVideoBtn)
            watchVideoBtn->onClick.AddListener(this, &GiftRemindDialog::OnVideoClicked);
    }
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::FLOAT_LUCKY_SPIN_VIDEO_LOADED, this,
                         &GiftRemindDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::FLOAT_LUCKY_SPIN_VIDEO_REWARDED, this,
                         &GiftRemindDialog::OnVideoReward);
    bus.AddEventListener(EventName::FLOAT_LUCKY_SPIN_VIDEO_CLOSED, this,
                         &GiftRemindDialog::OnVideoClosed);
    // Set only once all three listeners are registered, so OnDestroy() removes them exactly when
    // they exist.
    listening_ = true;
}

void GiftRemindDialog::Layout() {
    const auto& c = Context();
    auto picture = [this](const std::string& sprite) {
        if (!image) return;
        image->sprite = sprite;
        image->gameObject()->SetActive(true);
    };
    if (IsBallGift(c.Type)) {
        // Ball type 0 is the context's default and means that no ball was named. A notification
        // naming Ball7 shows that ball with "USE NOW"; in the other cases the ball already in use
        // is shown with "Ok".
        bool notified = c.IsFromNotify && static_cast<int>(c.BallType) != 0;
        BallType ball = notified ? c.BallType : BallManager::Instance().CurrentBallType();
        SetText(remindText, "You've got this ball");
        SetText(messageText, "Limit: 24 hours");
        SetText(btnText, notified ? "USE NOW" : "Ok");
        picture(BallManager::GetBallSprite(ball));
        // The flames replace the still ball where the notice has room for them.
        if (c.Type == GiftType::EffectBall && ballEffectContainer) {
            if (image) image->gameObject()->SetActive(false);
            Timer::Schedule(
                0.5f,
                [this, ball] {
                    // Half a second has passed, and the container is only weakly held, so it is
                    // fetched again and may be gone by now.
                    BallEffectContainer* effect = ballEffectContainer.Get();
                    if (!effect) return;
                    effect->AddEffect(ball);
                    Transform& t = effect->transform();
                    // Starts at zero width and height so that the effect grows to full size over
                    // 0.2 seconds.
                    t.SetLocalScale({0, 0, 1});
                    Tweens::Scale(t, Vec3{1, 1, 1}, 0.2f)->SetLink(effect->gameObject());
                },
                this);
        }
    } else if (c.Type == GiftType::InkColor || c.Type == GiftType::Ink_RandomCoin) {
        // The context carries no ink colour, so the picture is that of the current one. A caller
        // that grants a colour must select it before opening the notice, or the old bottle
        // appears.
        picture(BottleShopItem::GetBottleSprite(InkColorManager::Instance().CurrentColorType()));
        SetText(remindText, "You've got this color");
        SetText(messageText, "Limit: 24 hours");
    } else if (c.Type == GiftType::NoAd) {
        picture("Images/ic_small_no_ad");
        if (image)
            if (auto* rect = image->gameObject()->GetComponent<RectTransform>())
                rect->SetSizeDelta({160, 120});
        SetText(remindText, "You've got AD free time");
        SetText(messageText, "Limit: 5 mins");
    } else if (IsCoinGift(c.Type)) {
        picture("Images/ic_coins_p4");
        SetText(remindText, "You've got Free coins");
        // The amount comes from TypeValue and not from the type's name. Credit() gets the same
        // value, so the text and a plain claim agree.
        SetText(messageText, "+" + std::to_string(c.TypeValue));
        SetText(btnText, "Claim");
    } else if (c.Type == GiftType::Hint) {
        picture("Images/ic_hints");
        SetText(remindText, "You've got free hint");
        if (messageText) messageText->gameObject()->SetActive(false);
    } else if (c.Type == GiftType::DoubleCoins) {
        picture("Images/ic_coins_p4");
        SetText(remindText, "You'll get double coins after each level in the next 30 minutes");
        SetText(messageText, "200%");
    }
}

// Claim and video buttons take turns: one is hidden when the other is shown. The label is written
// only when ready, for example "GET 4X WITH VIDEO" for Coin_50.
void GiftRemindDialog::UpdateVideoButton(bool ready) {
    if (ready) SetText(watchVideoText, "GET " + std::to_string(multiple) + "X WITH VIDEO");
    Shown(claimBtn, !ready);
    Shown(watchVideoBtn, ready);
}

void GiftRemindDialog::Credit(int coins) {
    if (settled_) return;
    // Set before the amount is checked, so a gift of zero coins counts as settled too.
    settled_ = true;
    if (coins <= 0) return;
    NoticeCoins::Credit(coins, DailyAllowance::None);
    // The flight is only the visible part. The coins are credited before it, so nothing is lost
    // when the notice is inactive and the flight is skipped.
    if (image && isActiveAndEnabled()) NoticeCoins::Fly(coins, image->transform().position());
}

// Claiming pays the plain TypeValue, never the video multiple. A ball named by a notification is
// selected and play starts. Other gifts have nothing left to hand over here and only close.
void GiftRemindDialog::OnPositiveButtonClick() {
    const auto& c = Context();
    if (IsCoinGift(c.Type)) {
        Credit(c.TypeValue);
        if (c.IsFromFloatLuckySpin) Dispatch(EventName::EVENT_CLOSE_DIALOG);
    } else if (c.Type == GiftType::Ball && c.IsFromNotify && static_cast<int>(c.BallType) != 0) {
        settled_ = true;
        BallManager::Instance().SelectBall(c.BallType, true);
        Dispatch(EventName::EVENT_START_GAME);
    }
    // Covers the gifts that took neither branch. Without it the SettleAsClosed() inside Close()
    // would run the close button's step on top of the claim.
    settled_ = true;
    Close();
}

void GiftRemindDialog::OnCloseClicked() {
    SettleAsClosed(true);
    Close();
}

// With dispatch false, as on a scene change, coins are still credited but no event goes out, so
// neither a free hint nor the closing of the small spin is announced.
void GiftRemindDialog::SettleAsClosed(bool dispatch) {
    if (settled_) return;
    const auto& c = Context();
    if (IsCoinGift(c.Type)) {
        // A notification's coins are claimed with the claim button only.
        if (!c.IsFromNotify) Credit(c.TypeValue);
    } else if (c.Type == GiftType::Hint && dispatch) {
        Dispatch(EventName::EVENT_GET_FREE_HINT);
    }
    // Credit() has set this already for coins it handled; here it also covers hints and a
    // notification's unclaimed coins.
    settled_ = true;
    if (dispatch && c.IsFromFloatLuckySpin) Dispatch(EventName::EVENT_CLOSE_DIALOG);
}

void GiftRemindDialog::OnVideoClicked() {
    if (Context().Type == GiftType::Hint) {
        settled_ = true;
        Dispatch(EventName::EVENT_USE_HINT);
        Dispatch(EventName::EVENT_CLOSE_DIALOG);
        Close();
        return;
    }
    // Nothing is paid at this point. The payment waits for the rewarded event followed by the
    // closed event.
    AppHintRewardAd::FloatLuckySpin().ShowAd();
}

void GiftRemindDialog::OnVideoLoaded(const AppEvent<>&) {
    if (!Context().IsFromFloatLuckySpin || !watchVideoBtn ||
        !watchVideoBtn->gameObject()->activeSelf())
        return;
    watchVideoBtn->SetInteractable(true);
    UpdateVideoButton(AppHintRewardAd::FloatLuckySpin().IsLoadedWhenShow());
}

void GiftRemindDialog::OnVideoReward(const AppEvent<std::string>&) {
    // Only noted here; OnVideoClosed() pays. The event's own value is ignored, since the amount is
    // TypeValue times the multiple.
    isRewarded = true;
}

void GiftRemindDialog::OnVideoClosed(const AppEvent<>&) {
    // A video closed without a reward leaves the notice open, so the player can still take the
    // plain gift.
    if (!isRewarded) return;
    isRewarded = false;
    // Credits before closing: this sets settled_, so Close() cannot add the plain amount. A
    // Coin_50 gift pays 50 * 4 = 200, not 250. It also keeps the close event below from being sent
    // a second time.
    Credit(Context().TypeValue * multiple);
    Dispatch(EventName::EVENT_CLOSE_DIALOG);
    Close();
}

void GiftRemindDialog::Close() {
    // Reached without a button: the back key.
    SettleAsClosed(true);
    if (tweener) tweener->Kill();
    Dialog::Close();
    // Comes last, so the gift is settled before anyone hears that the next level is due.
    if (Context().IsGoNextLevel) Dispatch(EventName::EVENT_GO_NEXT_LEVEL);
}

void GiftRemindDialog::OnDestroy() {
    // Gone with its scene: what it owes is still the player's.
    SettleAsClosed(false);
    if (RewardImageAnim* anim = rewardImageAnim.Get()) anim->StopAnim();
    // The registry can be gone before this dialog is, and then there is no dispatcher left to
    // unregister from.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::FLOAT_LUCKY_SPIN_VIDEO_LOADED, this,
                            &GiftRemindDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::FLOAT_LUCKY_SPIN_VIDEO_REWARDED, this,
                            &GiftRemindDialog::OnVideoReward);
    bus.RemoveEventListener(EventName::FLOAT_LUCKY_SPIN_VIDEO_CLOSED, this,
                            &GiftRemindDialog::OnVideoClosed);
}

}  // namespace bm
