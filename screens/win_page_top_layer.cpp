/*
 * Slides in a card that offers a gift, for balls a rare one, in return for watching a rewarded
 * video, and slides it out before acting on the player's choice. Init puts the parts into a hidden
 * pose, from which PlayAnim brings them in. Show stores the gift first, because the text, the ad
 * state and the reports depend on it, then fills the card and starts the entrance a moment later.
 * Both click handlers leave through StopAnim, which runs their follow-up once the card is out.
 * While the card waits, a loaded video event can switch its button from loading to ready.
 */
#include "screens/win_page_top_layer.h"

#include "data/ball_effect_container.h"
#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "level/game_controller.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"
#include "screens/win_page_dialog.h"

namespace bm {
namespace {

void SetAlpha(UiImage& image, float alpha) {
    Color c = image.color;
    c.a = alpha;
    image.color = c;
}

}  // namespace

void WinPageTopLayer::Fields(FieldReader& f) {
    // Each string is the key under which the member beside it is read, so renaming a member must
    // not change its string.
    f("background", background)("shining", shining)("contentPanel", contentPanel);
    f("coinImageInVideoBtn", coinImageInVideoBtn)("titleText", titleText)("coinText", coinText);
    f("limitMark", limitMark)("discountImage", discountImage)("closeButton", closeButton);
    f("watchVideoBtn", watchVideoBtn)("videoImage", videoImage);
    f("watchVideoLoading", watchVideoLoading)("reminderTextInVideoBtn", reminderTextInVideoBtn);
    f("ballEffectContainer", ballEffectContainer)("panelRotation", panelRotation);
}

void WinPageTopLayer::Awake() {
    Init();
}

void WinPageTopLayer::Init() {
    // Awake and Show both call this, and whichever comes first does the work. A repeat would throw
    // a card already in place back to its hidden pose.
    if (initialized) return;
    initialized = true;
    if (contentPanel) {
        float h = contentPanel->size().y;
        // Converts the screen height to a layout 1080 units wide: 1440 by 2560 pixels gives 1920,
        // which is also the value used when no width is known.
        float screenH = Screen::width() > 0 ? 1080.0f * Screen::height() / Screen::width() : 1920;
        // Far enough up to clear the screen. A card 800 high on a 1920 layout goes to 800 + 560 +
        // 120 = 1480; if centred, its lower edge is at 1080, 120 above the top edge at 960.
        panelMoveY = h + (screenH - h) * 0.5f + 120;
        Vec2 p = contentPanel->anchoredPosition();
        contentPanel->SetAnchoredPosition({p.x, panelMoveY});
        contentPanel->transform().SetLocalRotation(panelRotation);
        if (auto* image = contentPanel->gameObject()->GetComponent<UiImage>()) SetAlpha(*image, 0);
    }
    if (background) SetAlpha(*background, 0);
    if (shining) {
        SetAlpha(*shining, 0);
        shining->transform().SetLocalScale({0, 0, 1});
    }
    if (watchVideoBtn) watchVideoBtn->transform().SetLocalScale({0, 0, 1});
}

void WinPageTopLayer::Show(std::shared_ptr<UpgradeItem> upgradeItem, GiftType gift, BallType ball) {
    _upgradeItem = std::move(upgradeItem);
    mCurGiftType = gift;
    mSelectBallType = ball;
    gameObject()->SetActive(true);
    Init();
    SetupContent();
    SetupAds();
    // The layer can be shown more than once, but the listener is added a single time and stays
    // until OnDestroy.
    if (!listening) {
        Reg::Get().EventDispatcher.AddEventListener(EventName::DOUBLE_VIDEO_LOADED, this,
                                                    &WinPageTopLayer::OnVideoLoaded);
        listening = true;
    }
    Timer::Schedule(
        0.1f, [this] { PlayAnim(); }, this);
}

void WinPageTopLayer::SetupContent() {
    // Other gift types keep the texts and pictures the card already has.
    if (mCurGiftType != GiftType::Ball && mCurGiftType != GiftType::EffectBall) return;
    SetShown(coinImageInVideoBtn, true);
    SetShown(limitMark, true);
    SetShown(coinText, true);
    SetShown(discountImage, true);
    if (titleText) titleText->text = LocalizedText::Text("capital_rare_balls");
    if (reminderTextInVideoBtn) reminderTextInVideoBtn->text = LocalizedText::UpperText("free");
    if (coinImageInVideoBtn)
        coinImageInVideoBtn->sprite = BallManager::GetBallSprite(mSelectBallType);
    auto info = BallManager::Instance().GetBallInfo(mSelectBallType);
    // A ball without an info entry shows a price of 2000.
    if (coinText) coinText->text = std::to_string(info ? info->CostCoin : 2000);
    bool fire =
        mSelectBallType == BallType::Ball_Fire || mSelectBallType == BallType::Ball_Fire_Purple;
    // Fire balls show their flame instead of a picture, where the card has a holder for it.
    if (!isAddBallEffect || !fire || !ballEffectContainer) return;
    if (coinImageInVideoBtn) coinImageInVideoBtn->sprite = "";
    ballEffectContainer->SetActive(true);
    if (auto* holder = ballEffectContainer->GetComponent<BallEffectContainer>())
        holder->AddEffect(mSelectBallType);
    // Held weakly, as the container may be gone when the timer fires. The level's objects are
    // cleared even then, because that comes before the check.
    Weak<GameObject> effect = ballEffectContainer;
    Timer::Schedule(
        0.15f,
        [effect] {
            if (GameController* level = GameController::Instance()) level->ClearLevelObjects();
            if (!effect) return;
            if (auto* body = effect->GetComponent<Rigidbody2D>()) {
                // Woken first, since a sleeping body would not react to the new gravity. The
                // sideways force then sets the flame moving.
                body->WakeUp();
                body->SetGravityScale(3.7f);
                body->AddForce({300, 0});
            }
        },
        this);
}

void WinPageTopLayer::SetupAds() {
    if (watchVideoBtn) {
        // Old handlers go first, so showing the card again does not make one tap count twice.
        watchVideoBtn->onClick.RemoveAllListeners();
        watchVideoBtn->onClick.AddListener(this, &WinPageTopLayer::OnVideoClicked);
    }
    UpdateVideoStat(AppHintRewardAd::Double().IsLoadedWhenShow());
}

void WinPageTopLayer::UpdateVideoStat(bool available) {
    // The loading mark and the video picture are opposites, and the button takes taps only while
    // an ad is ready.
    shownWatchADLoading = !available;
    if (watchVideoBtn) watchVideoBtn->SetInteractable(available);
    SetShown(watchVideoLoading, !available);
    SetShown(videoImage, available);
    if (available && mCurGiftType != GiftType::ScratchCard)
        PlatformUtils::ReportRealTimeEvent("winpage_reward", "ad_fill",
                                           WinPageDialog::GetLogTag(mCurGiftType));
}

void WinPageTopLayer::OnVideoLoaded(const AppEvent<>&) {
    // Once the button has been tapped a late load no longer matters. Scratch cards keep the state
    // SetupAds gave them.
    if (isClickVideoBtn || mCurGiftType == GiftType::ScratchCard) return;
    UpdateVideoStat(true);
}

// Builds one timeline: backdrop and card start together, the card lands at 0.3 seconds, the video
// button grows from 0.5 to 0.7, and the close button follows from 1.0 to 1.3.
void WinPageTopLayer::PlayAnim() {
    entrance = Sequence::Create();
    if (background) entrance->Join(Tweens::Fade(*background, 0.85f, 0.45f));
    if (shining) {
        entrance->Join(Tweens::Fade(*shining, 1, 0.45f));
        entrance->Join(Tweens::Scale(shining->transform(), Vec3{200, 200, 1}, 0.45f));
    }
    if (contentPanel) {
        auto card = Sequence::Create();
        auto move = Tweens::AnchorPosY(*contentPanel, 0, 0.3f);
        move->SetEase(Ease::OutBack);
        card->Join(move);
        auto tilt = Tweens::LocalRotate(contentPanel->transform(), 0, 0.3f);
        tilt->SetEase(Ease::OutBack);
        card->Join(tilt);
        if (auto* image = contentPanel->gameObject()->GetComponent<UiImage>()) {
            auto fade = Tweens::Fade(*image, 1, 0.3f);
            fade->SetEase(Ease::OutBack);
            card->Join(fade);
        }
        if (watchVideoBtn) {
            card->AppendInterval(0.2f);
            auto grow = Tweens::Scale(watchVideoBtn->transform(), Vec3{1, 1, 1}, 0.2f);
            grow->SetEase(Ease::OutBack);
            card->Append(grow);
        }
        // Inserted at 0 so that the card moves alongside the backdrop fade instead of waiting for
        // it.
        entrance->Insert(0, card);
    }
    if (closeButton) {
        // Shrunk to nothing before it is activated, or it would show at full size for the second
        // before its tween starts.
        closeButton->transform().SetLocalScale({0, 0, 1});
        closeButton->gameObject()->SetActive(true);
        auto grow = Tweens::Scale(closeButton->transform(), Vec3{1, 1, 1}, 0.3f);
        grow->SetEase(Ease::OutBack);
        entrance->Insert(1, grow);
        if (auto* image = closeButton->gameObject()->GetComponent<UiImage>()) {
            auto fade = Tweens::Fade(*image, 1, 0.3f);
            fade->SetEase(Ease::OutBack);
            entrance->Insert(1, fade);
        }
    }
    // Unscaled time lets the card come in even while the game's clock is stopped.
    entrance->SetUnscaledTime().SetLink(gameObject());
    Timer::Schedule(
        0.12f, [] { SoundHelper::PlaySound("CardComeIn"); }, this);
}

void WinPageTopLayer::StopAnim(std::function<void()> action) {
    // A call during a running exit is dropped together with its action, so two quick taps cannot
    // lead to two follow-ups.
    if (exiting) return;
    exiting = true;
    // The entrance drives the same position, tilt and fades, and would pull against the exit if
    // left running.
    if (entrance) entrance->Kill();
    exit = Sequence::Create();
    if (contentPanel) {
        auto card = Sequence::Create();
        auto move = Tweens::AnchorPosY(*contentPanel, panelMoveY, 0.3f);
        move->SetEase(Ease::InOutBack);
        card->Join(move);
        auto tilt = Tweens::LocalRotate(contentPanel->transform(), panelRotation, 0.3f);
        tilt->SetEase(Ease::InOutBack);
        card->Join(tilt);
        if (auto* image = contentPanel->gameObject()->GetComponent<UiImage>())
            card->Join(Tweens::Fade(*image, 0, 0.3f));
        // The follow-up runs as soon as the card is out, at 0.3 seconds, while the backdrop is
        // still fading.
        card->AppendCallback([action] {
            if (action) action();
        });
        exit->Insert(0, card);
    } else if (action) {
        // With no card to wait for, the action still runs, so the tap is not lost.
        exit->AppendCallback(action);
    }
    auto back = Sequence::Create();
    back->AppendInterval(0.25f);
    if (background) back->Join(Tweens::Fade(*background, 0, 0.65f));
    if (shining) {
        back->Join(Tweens::Fade(*shining, 0, 0.65f));
        back->Join(Tweens::Scale(shining->transform(), Vec3{0, 0, 1}, 0.65f));
    }
    // The action may change the scene while the backdrop fades, so the layer can be gone when this
    // callback comes.
    Weak<WinPageTopLayer> self(this);
    back->AppendCallback([self] {
        if (!self) return;
        // Cleared only at the end of the backdrop fade, which keeps further exits out until the
        // layer is hidden.
        self->exiting = false;
        if (self->ballEffectContainer) self->ballEffectContainer->SetActive(false);
        self->gameObject()->SetActive(false);
    });
    exit->Insert(0, back);
    exit->SetUnscaledTime().SetLink(gameObject());
    // The close button fades with the game's clock, apart from the card.
    if (closeButton)
        if (auto* image = closeButton->gameObject()->GetComponent<UiImage>())
            Tweens::Fade(*image, 0, 0.3f)->SetLink(gameObject());
}

void WinPageTopLayer::OnVideoClicked() {
    if (isClickVideoBtn) return;
    // Set before anything is counted or reported, so a second tap during the exit adds no view and
    // no event. OnVideoLoaded reads it too.
    isClickVideoBtn = true;
    SoundHelper::Button();
    CPlayerPrefs::RecordRewardedAdViewCount();
    std::string tag = WinPageDialog::GetLogTag(mCurGiftType);
    PlatformUtils::ReportRealTimeEvent("winpage_reward", "click", tag);
    PlatformUtils::ReportEvent(Tag, "ad_click", "1");
    // The video opens only after the card has slid out.
    StopAnim([] { VideoController::Instance().TryLookVideo(AppHintRewardAd::Double()); });
}

void WinPageTopLayer::OnGuideClicked() {
    SoundHelper::Button();
    // Going home and moving on to the next level both wait for the card. The new level is saved at
    // once, so it does not depend on a later save.
    StopAnim([] {
        SceneNavigator::GoHome();
        GameRecord::SetCurrentLevel(GameRecord::CurrentLevel() + 1);
        GameRecord::Save();
    });
}

void WinPageTopLayer::OnDestroy() {
    // At shutdown the registry may already be gone, so it is asked for only if it still exists. A
    // layer that was never shown has no listener to remove.
    if (listening && Reg::exists())
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::DOUBLE_VIDEO_LOADED, this,
                                                       &WinPageTopLayer::OnVideoLoaded);
    listening = false;
}

}  // namespace bm
