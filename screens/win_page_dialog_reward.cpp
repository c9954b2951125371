// The result page's reward button: which gift it offers, its video and free states, and what
// each gift hands out.
#include <optional>

#include <nlohmann/json.hpp>

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/ink_color_manager.h"
#include "data/user_behavior_util.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/analytics_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/float_video_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/button_press_observers.h"
#include "rewards/gift_remind_dialog_context.h"
#include "rewards/lucky_spin_button.h"
#include "rewards/scratcher_dialog_context.h"
#include "rewards/spin_reward_dialog_context.h"
#include "screens/win_page_anim.h"
#include "screens/win_page_dialog.h"
#include "screens/win_page_top_layer.h"

namespace bm {
namespace {

// Moves a part of the button, and sizes it when a size is given (its own fitting then gives way).
void Place(Component* part, Vec2 at, std::optional<Vec2> size) {
    // Parts are fetched from weak references, so a null part, or one without a RectTransform, is
    // skipped without touching the layout.
    if (!part) return;
    auto* rect = part->gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    rect->SetAnchoredPosition(at);
    // With no size given, the part moves but keeps its present size and its fitter; the theme
    // label and the loading mark are placed this way.
    if (!size) return;
    if (auto* fitter = part->gameObject()->GetComponent<ContentSizeFitter>())
        fitter->SetEnabled(false);
    rect->SetSizeDelta(*size);
}

// Overload for parts held as bare game objects, such as videoImage. It hands the object's
// RectTransform to the version above, so both follow the same rules.
void Place(GameObject* part, Vec2 at, std::optional<Vec2> size) {
    if (part)
        if (auto* rect = part->GetComponent<RectTransform>()) Place(rect, at, size);
}

template <class C>
bool Shown(const Weak<C>& part) {
    return part && part->gameObject()->activeSelf();
}

}  // namespace

// These strings are the reward's name in the show, click and ad_fill reports and in the reward_btn
// event, so changing one splits its statistics. They don't follow the enumerators exactly:
// InkColor reports "line". A gift without a case reports an empty tag.
std::string WinPageDialog::GetLogTag(GiftType gift) {
    switch (gift) {
        case GiftType::Coin_240:
            return "coin240";
        case GiftType::SpinReward:
            return "spin";
        case GiftType::SpinReward_Box:
            return "spin_box";
        case GiftType::Ball:
            return "ball";
        case GiftType::EffectBall:
            return "effect_ball";
        case GiftType::Skin:
            return "skin";
        case GiftType::InkColor:
            return "line";
        case GiftType::ScratchCard:
            return "scratcher";
        default:
            return "";
    }
}

// The ad placement follows isChallenge, and ListenToVideos picks its event names by the same flag.
// The two must agree, or the page would play a video from one placement while waiting for events
// of the other.
AppHintRewardAd& WinPageDialog::Placement() const {
    return isChallenge ? AppHintRewardAd::ChallengeMode() : AppHintRewardAd::Double();
}

// Coins are paid on the page itself and need no dialog. The other gifts depend on the dialog or
// layer that presents them, and a type without a case counts as impossible, which makes
// SetRewardBtnUI hide the button.
bool WinPageDialog::GiftCanBeHandedOut(GiftType gift) const {
    switch (gift) {
        case GiftType::Coin_240:
            return true;
        case GiftType::SpinReward:
        case GiftType::SpinReward_Box:
            return DialogUtil::IsAvailable("SpinRewardDialog");
        case GiftType::ScratchCard:
            return DialogUtil::IsAvailable("ScratcherCardDialog");
        case GiftType::Skin:
            return DialogUtil::IsAvailable("SkinPreviewDialog");
        case GiftType::InkColor:
            return DialogUtil::IsAvailable("GiftRemindDialog");
        case GiftType::Ball:
        // Balls are offered on the top layer, not on the button, so the layer is what must exist.
        // The reminder dialog is optional for them, and OnGotGitf checks for it separately.
        case GiftType::EffectBall:
            return winPageTopLayer.Get() != nullptr;
        default:
            return false;
    }
}

void WinPageDialog::ListenToVideos(bool on) {
    // Repeated calls with the same value do nothing, so the three listeners are never added twice,
    // and several paths may switch them off freely. When Reg is gone the flag stays as it was.
    if (on == videoListening_ || !Reg::exists()) return;
    videoListening_ = on;
    auto& bus = Reg::Get().EventDispatcher;
    // The names are worked out anew on each call, so isChallenge must not change between switching
    // on and switching off; otherwise the removal would name different events from those
    // registered.
    const char* loaded =
        isChallenge ? EventName::CHALLENGE_VIDEO_LOADED : EventName::DOUBLE_VIDEO_LOADED;
    const char* rewarded =
        isChallenge ? EventName::CHALLENGE_VIDEO_REWARDED : EventName::DOUBLE_VIDEO_REWARDED;
    const char* closed =
        isChallenge ? EventName::CHALLENGE_VIDEO_CLOSED : EventName::DOUBLE_VIDEO_CLOSED;
    if (on) {
        bus.AddEventListener(rewarded, this, &WinPageDialog::OnVideoReward);
        bus.AddEventListener(loaded, this, &WinPageDialog::OnVideoLoaded);
        bus.AddEventListener(closed, this, &WinPageDialog::OnVideoClosed);
    } else {
        bus.RemoveEventListener(rewarded, this, &WinPageDialog::OnVideoReward);
        bus.RemoveEventListener(loaded, this, &WinPageDialog::OnVideoLoaded);
        bus.RemoveEventListener(closed, this, &WinPageDialog::OnVideoClosed);
    }
}

// Settles the reward offer in stages: whether there is a button at all, which gift it carries,
// whether that gift can be presented, and then the layout for a ball, a scratch card, a free gift
// or a video gift.
void WinPageDialog::SetRewardBtnUI(int display) {
    // Kept because the tap and the hand-out happen later and still depend on the level: level 5
    // has its own free spin, and levels up to 14 restrict spin and scratch rewards.
    displayLevel = display;
    if (!GiftManager::Instance().IsShowWinpageVideoButton()) {
        SetShown(watchVideoBtn, false);
        SetShown(scratcherEntry, false);
        OfferFloatTile();
        return;
    }
    // Must run before the check below, since this call chooses mCurGiftType.
    SetVideoButtonUI(display);
    if (!GiftCanBeHandedOut(mCurGiftType)) {
        // A button whose gift has nowhere to go stays hidden rather than dead.
        SetShown(watchVideoBtn, false);
        SetShown(scratcherEntry, false);
        OfferFloatTile();
        return;
    }
    // Until this is set, OnVideoLoaded ignores its event, so a late video can't bring back a
    // button that was hidden above.
    hasRewardButton = true;
    if (watchVideoBtn) watchVideoBtn->onClick.AddListener(this, &WinPageDialog::OnVideoClicked);
    // A ball has no button on the page: the top layer presents it 1.5 s later, and the method
    // returns before the video state, the star animation and the float tile.
    if (mCurGiftType == GiftType::Ball || mCurGiftType == GiftType::EffectBall) {
        SetShown(watchVideoBtn, false);
        SetShown(scratcherEntry, false);
        Weak<WinPageTopLayer> layer = winPageTopLayer;
        GiftType gift = mCurGiftType;
        BallType ball = mSelectBallType;
        // The callback captures copies and a weak layer instead of the page, and tests the layer
        // again because it may be gone after the delay.
        Timer::Schedule(
            1.5f,
            [layer, gift, ball] {
                if (layer) layer->Show(nullptr, gift, ball);
            },
            this);
        return;
    }
    if (mCurGiftType == GiftType::ScratchCard) {
        // Free only on display level 17 while the furthest passed level is still below 18. With
        // the furthest at 17 the card is free; replaying 17 with the furthest at 20 gives 20 < 18,
        // false, and the card costs a video.
        bool free = display == 17 && GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < 18;
        isRewardBtnFree = free;
        SetShown(watchVideoBtn, false);
        SetShown(scratcherEntry, true);
        SetShown(scratcherEntryVideoImage, !free);
        if (scratcherEntry)
            scratcherEntry->onClick.AddListener(this, &WinPageDialog::OnVideoClicked);
        // Needs isRewardBtnFree set first: a free card must not show the loading state. On a win
        // this also turns watchVideoBtn back on, beneath the scratcher entry.
        UpdateVideoStat(Placement().IsLoadedWhenShow());
        return;
    }
    SetShown(watchVideoBtn, true);
    // A free button skips UpdateVideoStat here, so it is usable at once whether or not a video is
    // loaded. The video icon and the loading mark go, and the text moves to x 0.
    if (UserStrategy::IsRewardBtnFree(display)) {
        if (watchVideoBtn) watchVideoBtn->SetInteractable(true);
        SetShown(videoImage, false);
        SetShown(watchVideoLoading, false);
        if (reminderTextInVideoBtn)
            if (auto* rect = reminderTextInVideoBtn->gameObject()->GetComponent<RectTransform>())
                rect->SetAnchoredPosition({0, -90});
        // Recorded when the free button is shown, not first on the tap, so leaving the page
        // without tapping still sets the flag.
        CPlayerPrefs::SetFreeSpinRewardUsed(true);
        PlatformUtils::ReportRealTimeEvent("winpage_reward", "show", "guide_spin");
        isRewardBtnFree = true;
    } else {
        UpdateVideoStat(Placement().IsLoadedWhenShow());
    }
    // Reached only by gifts that use the main button, free or not; balls and scratch cards have
    // returned by now. Without a context the animation starts with 0 stars.
    if (auto* anim = gameObject()->GetComponent<WinPageAnim>())
        anim->StartAnim(dialogContext ? dialogContext->StarCount : 0);
    OfferFloatTile();
}

// Offers the floating video at one of the prepared positions. It is called where the reward button
// stays hidden and after the main button is laid out, and does nothing without a context, without
// a floatVideoAd, or when IsShowIntAd is set.
void WinPageDialog::OfferFloatTile() {
    if (!dialogContext || dialogContext->IsShowIntAd || !dialogContext->floatVideoAd) return;
    dialogContext->floatVideoAd->ShowAtRandomPosition(floatVideoAdPositions);
}

// Chooses the gift, dresses the button for it, and rolls the ball or ink colour that will be
// handed out later. The button object is reused for all gifts, so the cases also hide parts that
// belong to other gifts.
void WinPageDialog::SetVideoButtonUI(int display) {
    if (flashShadow) startFlashShadowX = flashShadow->transform().localPosition().x;
    // A gift named by the context wins; None or a missing context leaves the choice to
    // GiftManager. The later steps, from the reports to the hand-out, read the stored result.
    mCurGiftType = dialogContext && dialogContext->giftType != GiftType::None
                       ? dialogContext->giftType
                       : GiftManager::Instance().GetWinpageGiftType();
    auto reminder = [this](const std::string& text) {
        if (reminderTextInVideoBtn) reminderTextInVideoBtn->text = text;
    };
    // Sets the icon's size and height but keeps its x, which the SpinReward case reads to put the
    // wheel in the same place.
    auto coinIcon = [this](const std::string& sprite, Vec2 size, float y) {
        if (!coinImageInVideoBtn) return;
        coinImageInVideoBtn->gameObject()->SetActive(true);
        coinImageInVideoBtn->sprite = sprite;
        if (auto* rect = coinImageInVideoBtn->gameObject()->GetComponent<RectTransform>()) {
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        }
    };
    switch (mCurGiftType) {
        case GiftType::Coin_240:
            reminder(LocalizedText::UpperText("claim"));
            coinIcon("Images/ic_coins_p4", {130, 130}, 72);
            if (coinText) {
                coinText->gameObject()->SetActive(true);
                // The label uses videoRewardCoin, the same field OnGotGitf pays out, so the
                // promise and the payment agree: a value of 240 reads "+240".
                coinText->text = "+" + std::to_string(videoRewardCoin);
                if (auto* rect = coinText->gameObject()->GetComponent<RectTransform>())
                    rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
            }
            SetShown(luckySpinContainer, false);
            SetShown(smallImage, false);
            SetShown(discountImage, false);
            SetShown(scratcherEntry, false);
            break;
        case GiftType::SpinReward:
            reminder("SPIN");
            SetShown(coinImageInVideoBtn, false);
            SetShown(coinText, false);
            if (luckySpin) luckySpin->SetLoop(true);
            if (luckySpinContainer) {
                luckySpinContainer->SetActive(true);
                // The wheel takes over the hidden coin icon's horizontal place; if there is no
                // icon it goes to x 0.
                float x = 0;
                if (coinImageInVideoBtn)
                    if (auto* r = coinImageInVideoBtn->gameObject()->GetComponent<RectTransform>())
                        x = r->anchoredPosition().x;
                if (auto* rect = luckySpinContainer->GetComponent<RectTransform>())
                    rect->SetAnchoredPosition({x, 64});
            }
            SetShown(scratcherEntry, false);
            break;
        case GiftType::SpinReward_Box:
            reminder("OPEN");
            coinIcon("Images/ic_reward_box", {172, 171}, 64);
            SetShown(coinText, false);
            if (luckySpin) luckySpin->SetLoop(true);
            SetShown(luckySpinContainer, false);
            SetShown(scratcherEntry, false);
            break;
        case GiftType::ScratchCard:
            reminder("PLAY");
            if (reminderTextInVideoBtn) {
                reminderTextInVideoBtn->gameObject()->SetActive(false);
                if (auto* rect =
                        reminderTextInVideoBtn->gameObject()->GetComponent<RectTransform>())
                    rect->SetAnchoredPosition({50, rect->anchoredPosition().y});
            }
            SetShown(luckySpinContainer, false);
            SetShown(videoImage, false);
            // The entry lies over the button; the taller coin icon would show above it.
            SetShown(coinImageInVideoBtn, false);
            SetShown(scratcherEntry, true);
            break;
        case GiftType::Ball:
        case GiftType::EffectBall:
            // On level 14 a replay, with the current level behind the furthest passed one, draws
            // from GetRandomBallType, while a first pass draws from GetRandomFreeBallType. For
            // example, current order 20 with furthest 25 is a replay, and 20 with 20 is not. Other
            // levels use GetRandomBallType.
            if (display == 14 && GameRecord::CurrentLevel() < GameRecord::MaxPassedLevel())
                mSelectBallType = BallManager::Instance().GetRandomBallType();
            else if (display == 14)
                mSelectBallType = BallManager::GetRandomFreeBallType();
            else
                mSelectBallType = BallManager::Instance().GetRandomBallType();
            break;
        case GiftType::Skin:
            reminder(LocalizedText::UpperText("capital_try"));
            if (reminderTextInVideoBtn) {
                reminderTextInVideoBtn->fontSize = 42;
                // The fixed positions in this case suit the theme artwork set by SetButtonSprites,
                // so the two must change together. Giving a size here also switches off the text's
                // ContentSizeFitter.
                Place(reminderTextInVideoBtn.Get(), {277, -131}, Vec2{164, 83});
            }
            SetShown(coinImageInVideoBtn, false);
            SetShown(coinText, false);
            SetShown(luckySpinContainer, false);
            SetShown(scratcherEntry, false);
            if (themeText) {
                themeText->gameObject()->SetActive(true);
                themeText->fontSize = 42;
                Place(themeText.Get(), {-162, 264}, std::nullopt);
            }
            if (watchVideoBtn)
                if (auto* observer =
                        watchVideoBtn->gameObject()->GetComponent<VideoButtonObserver>())
                    observer->SetGiftType(GiftType::Skin);
            Place(videoImage.Get(), {-12, -2}, Vec2{63, 48});
            Place(watchVideoLoading.Get(), {-32, 0}, std::nullopt);
            break;
        case GiftType::InkColor:
            reminder(LocalizedText::UpperText("capital_try"));
            // Rolled once and stored, so the bottle shown on the button has the colour that
            // OnGotGitf later selects.
            mSelectInkColorType = InkColorManager::Instance().GetRandomInkColorType();
            if (coinImageInVideoBtn) {
                coinImageInVideoBtn->gameObject()->SetActive(true);
                coinImageInVideoBtn->sprite = BottleShopItem::GetBottleSprite(mSelectInkColorType);
            }
            SetShown(coinText, false);
            SetShown(luckySpinContainer, false);
            SetShown(scratcherEntry, false);
            break;
        default:
            SetShown(luckySpinContainer, false);
            SetShown(scratcherEntry, false);
            break;
    }
    // The press effect moves the theme label with the text only for a theme gift.
    if (watchVideoBtn)
        if (auto* press = watchVideoBtn->gameObject()->GetComponent<VideoButtonObserver>())
            press->SetGiftType(mCurGiftType);
    SetButtonSprites(mCurGiftType);
    // Level 5 sends no show report from here; when its button is free, SetRewardBtnUI reports it
    // as "guide_spin".
    if (display != 5)
        PlatformUtils::ReportRealTimeEvent("winpage_reward", "show", GetLogTag(mCurGiftType));
}

void WinPageDialog::SetButtonSprites(GiftType gift) {
    if (!watchVideoBtn) return;
    bool theme = gift == GiftType::Skin;
    if (auto* image = watchVideoBtn->gameObject()->GetComponent<UiImage>())
        image->sprite = theme ? "Images/ic_win_theme_btn" : "Images/ic_win_video_btn";
    Button& button = *watchVideoBtn;
    button.transition = Selectable::Transition::SpriteSwap;
    button.pressedSprite =
        theme ? "Images/ic_win_theme_btn_pressed" : "Images/ic_win_video_btn_pressed";
    // The disabled look doubles as the waiting look: UpdateVideoStat makes the button
    // non-interactable while no video is ready, which brings up the loading sprite. The theme
    // button uses its pressed sprite instead.
    button.disabledSprite =
        theme ? "Images/ic_win_theme_btn_pressed" : "Images/ic_win_video_loading";
}

// Brings the button in line with the video: waiting, ready or free. It runs at layout and again
// when a video loads, so it sets the shared parts afresh each time.
void WinPageDialog::UpdateVideoStat(bool isLoaded) {
    // A free button never waits. Free with no video loaded gives false, so the button is usable
    // with neither mark shown; not free and not loaded gives true, which shows the loading mark
    // and blocks taps.
    shownWatchADLoading = !isRewardBtnFree && !isLoaded;
    // Without a win the button is hidden, and the return also keeps ad_fill from being reported.
    if (!isWin) {
        SetShown(watchVideoBtn, false);
        return;
    }
    SetShown(watchVideoBtn, true);
    if (watchVideoBtn) watchVideoBtn->SetInteractable(!shownWatchADLoading);
    SetShown(watchVideoLoading, shownWatchADLoading);
    SetShown(videoImage, !isRewardBtnFree && !shownWatchADLoading);
    // The scratcher entry takes the taps for this gift and has its own icon and loading mark, so
    // it mirrors the state of the main button.
    if (mCurGiftType == GiftType::ScratchCard) {
        if (scratcherEntry) scratcherEntry->SetInteractable(!shownWatchADLoading);
        SetShown(scratchVideoLoading, shownWatchADLoading);
        SetShown(scratchVideoImage, !isRewardBtnFree && !shownWatchADLoading);
    }
    if (mCurGiftType == GiftType::Ball && limitMark)
        if (auto* rect = limitMark->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({-227, isLoaded ? 113.0f : 101.0f});
    // Only a ready video counts as filled. If the page opens while the video is still loading, the
    // report goes out when OnVideoLoaded calls back in.
    if (!isLoaded) return;
    PlatformUtils::ReportEvent(Tag, "ad_fill", isWin ? "1" : "0");
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "ad_fill", GetLogTag(mCurGiftType));
}

void WinPageDialog::OnVideoLoaded(const AppEvent<>&) {
    // After a tap or an earned reward, a newly loaded video must not show or enable the button
    // again.
    if (!hasRewardButton || isClickVideoBtn || isRewarded) return;
    // UpdateVideoStat would show the main button, which stays hidden for balls.
    if (mCurGiftType == GiftType::Ball || mCurGiftType == GiftType::EffectBall) return;
    UpdateVideoStat(true);
    // The nudge goes to the button the player can actually tap, which for a scratch card is the
    // entry.
    Button* button =
        mCurGiftType == GiftType::ScratchCard ? scratcherEntry.Get() : watchVideoBtn.Get();
    if (button) PlayVideoButtonAnim(*button);
}

// Shared by the main button and the scratcher entry. A free gift is handed out at once; otherwise
// the video starts, and the gift follows through OnVideoReward and OnVideoClosed.
void WinPageDialog::OnVideoClicked() {
    if (isClickVideoBtn) return;
    // Latches the first tap, so a quick second one can't start another video or hand out the gift
    // twice.
    isClickVideoBtn = true;
    UserBehaviorUtil::TrackUserBehavior("win", "reward_btn", true);
    if (isRewardBtnFree) {
        if (displayLevel == 5 && mCurGiftType == GiftType::SpinReward_Box) {
            // Listening stops before the spin dialog opens, so a video rewarded while it is up
            // can't make this page hand out its own gift as well.
            ListenToVideos(false);
            DialogUtil::ShowDialogWithContext("SpinRewardDialog",
                                              SpinRewardDialogContext(true, true, ""));
            CPlayerPrefs::SetFreeSpinRewardUsed(true);
            PlatformUtils::ReportRealTimeEvent("winpage_reward", "click", "guide_spin");
        } else {
            OnGotGitf();
        }
        // Cleared only after the hand-out, because the scratch card case in OnGotGitf passes this
        // flag to its dialog.
        isRewardBtnFree = false;
        SetShown(watchVideoBtn, false);
        SetShown(scratcherEntry, false);
        StopVideoButtonAnim();
        // A free gift adds to the rewarded view count as well, and on the video path the count
        // goes up at the tap, not when the video has been watched.
        CPlayerPrefs::RecordRewardedAdViewCount();
        return;
    }
    SoundHelper::Button();
    VideoController::Instance().TryLookVideo(Placement());
    isClickAd = true;
    CPlayerPrefs::RecordRewardedAdViewCount();
    LogReward();
    PlatformUtils::ReportEvent(Tag, "ad_click", isWin ? "1" : "0");
}

// Only notes that the reward was earned. The gift waits for OnVideoClosed, so the rewarded event
// has to arrive before the closed one.
void WinPageDialog::OnVideoReward(const AppEvent<std::string>&) {
    isRewarded = true;
    PlatformUtils::ReportEvent(Tag, "ad_reward", isWin ? "1" : "0");
    UserStrategy::RecordVideoAdWatchTimes();
    if (systemConfetti) World::Get().Destroy(systemConfetti.Get());
}

void WinPageDialog::OnVideoClosed(const AppEvent<>&) {
    if (isRewarded) {
        // Reset before the hand-out, so a further closed event without a new reward gives nothing.
        isRewarded = false;
        // The coin button stays visible because PlayRewardCoinsAnim starts the coins at its icon
        // and fades the button itself.
        if (mCurGiftType != GiftType::Coin_240) SetShown(watchVideoBtn, false);
        SetShown(scratcherEntry, false);
        OnGotGitf();
        AnalyticsHelper::LogDoubleVideoAd();
    } else {
        // A video closed without a reward ends the offer: both buttons stop taking taps, and the
        // latch in OnVideoClicked is still set.
        if (watchVideoBtn) watchVideoBtn->SetInteractable(false);
        if (scratcherEntry) scratcherEntry->SetInteractable(false);
    }
    StopVideoButtonAnim();
}

// Hands out mCurGiftType, for a free tap and a watched video alike. The ball and ink cases give
// what was rolled during layout, so they rely on SetVideoButtonUI having run.
void WinPageDialog::OnGotGitf() {
    // Passed on to the spin and scratch dialogs: level 14 gives true, level 15 false.
    bool disableSpinToBall = displayLevel <= 14;
    switch (mCurGiftType) {
        case GiftType::Coin_240:
            PlayRewardCoinsAnim(videoRewardCoin);
            break;
        case GiftType::SpinReward:
        case GiftType::SpinReward_Box:
            ListenToVideos(false);
            DialogUtil::ShowDialogWithContext(
                "SpinRewardDialog",
                SpinRewardDialogContext(7, "winpage_reward", false, disableSpinToBall, false));
            break;
        case GiftType::ScratchCard:
            // Takes isRewardBtnFree as it stands, so callers must not clear it before this point.
            DialogUtil::ShowDialogWithContext(
                "ScratcherCardDialog", ScratcherDialogContext(disableSpinToBall, isRewardBtnFree));
            ListenToVideos(false);
            break;
        case GiftType::Ball:
        case GiftType::EffectBall:
            Reg::Get().isShowShopEntryInGamePage = true;
            // The ball is selected before the dialog check, so the player gets it even when the
            // reminder can't be shown.
            BallManager::Instance().SelectBall(mSelectBallType, true);
            if (DialogUtil::IsAvailable("GiftRemindDialog"))
                DialogUtil::ShowDialogWithContext("GiftRemindDialog",
                                                  GiftRemindDialogContext(mCurGiftType, true, ""));
            break;
        case GiftType::InkColor:
            Reg::Get().isShowShopEntryInGamePage = true;
            // As with the ball, the colour is selected first and the reminder dialog only follows
            // if available.
            InkColorManager::Instance().SelectGiftColor(mSelectInkColorType);
            if (DialogUtil::IsAvailable("GiftRemindDialog"))
                DialogUtil::ShowDialogWithContext("GiftRemindDialog",
                                                  GiftRemindDialogContext(mCurGiftType, true, ""));
            break;
        case GiftType::Skin:
            DialogUtil::ShowDialog("SkinPreviewDialog");
            break;
        default:
            break;
    }
}

void WinPageDialog::PlayRewardCoinsAnim(int amount) {
    // The coins start from the icon on the button, or from the origin when there is no icon.
    Vec3 from = coinImageInVideoBtn ? coinImageInVideoBtn->transform().position() : Vec3{0, 0, 0};
    AddCoinsAnimation::AddCoins(amount, from, true);
    Weak<Button> button = watchVideoBtn;
    // The button stays in place for 1 s as the coins' starting point, then fades over 0.3 s. The
    // weak reference is tested because the button may be destroyed in the meantime.
    Timer::Schedule(
        1,
        [button] {
            if (!button) return;
            CanvasGroup* group = button->gameObject()->GetComponent<CanvasGroup>();
            // A CanvasGroup fades the button together with its children, so one is added if the
            // button has none. The button stays active at alpha 0, but the latch in OnVideoClicked
            // keeps taps on it without effect.
            if (!group) group = button->gameObject()->AddComponent<CanvasGroup>();
            auto fade = Tweens::Fade(*group, 0, 0.3f);
            fade->SetLink(button->gameObject());
        },
        this);
}

// Sent for video taps only; the free path in OnVideoClicked returns before reaching it. It
// describes the player's state at the tap, before the reward is earned.
void WinPageDialog::LogReward() {
    std::string tag = GetLogTag(mCurGiftType);
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "click", tag);
    // The retry and hint counts and the level name are looked up by this order, not by the display
    // level used elsewhere for the button.
    int order = GameRecord::CurrentLevel();
    // The ordered variant writes the keys in the order they are set here, where the plain json
    // type would sort them by name.
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(order);
    params["retry_times"] = UserBehaviour::Instance().GetRetryCount(order);
    params["use_hint_count"] = UserBehaviour::Instance().GetUseHintCount(order);
    params["coin_volume"] = GameRecord::CoinsVolume();
    params["reward_type"] = tag;
    FirebaseAnalyticsUtil::SendEvent("reward_btn", params.dump());
}

}  // namespace bm
