/*
 * Grants ad-free minutes through two paths that meet in GrantFiveMinutes. Show reads the
 * first-time flag, sizes the panel, subscribes to the video events and ends in SetupUI. A
 * first-timer's tap grants the minutes directly and leads to the close guide, while other taps go
 * to VideoController and the grant waits for the rewarded and closed events. firstTime_ keeps the
 * value read in Show even after the stored flag is cleared, so isFreeRewarded is what tells that
 * the free minutes are spent. OnDestroy takes the listeners off again.
 */
#include "rewards/remove_ad_dialog.h"

#include "data/c_player_prefs.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/events/event_name.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/payment_controller.h"
#include "platform/video_controller.h"

namespace bm {
namespace {

// Alpha goes to zero before the object is activated, otherwise the mask would flash at its stored
// alpha. Unscaled time lets the fade run while the game is stopped.
void FadeIn(UiImage* mask, float alpha) {
    if (!mask) return;
    Color c = mask->color;
    c.a = 0;
    mask->color = c;
    mask->gameObject()->SetActive(true);
    Tweens::Fade(*mask, alpha, 0.8f)->SetUnscaledTime().SetLink(mask->gameObject());
}

std::shared_ptr<Sequence> DoublePulse(Transform& t, float firstWait) {
    auto pulse = Sequence::Create();
    pulse->AppendInterval(firstWait)
        .Append(Tweens::Scale(t, 1.1f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(t, 1.1f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f));
    return pulse;
}

}  // namespace

void RemoveAdDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("watchADButton", watchADButton);
    f("watchADButtonLoading", watchADButtonLoading)("watchADButtonIcon", watchADButtonIcon);
    f("watchADButtonText", watchADButtonText)("timeText", timeText)("msgText", msgText);
    f("clockImage", clockImage)("guideMaskImage", guideMaskImage)("noAdForever", noAdForever);
    f("guideCloseMaskImage", guideCloseMaskImage)("closeBtn", closeBtn);
    f("closeIconGray", closeIconGray)("closeIconOrange", closeIconOrange);
}

void RemoveAdDialog::Show() {
    Dialog::Show();
    if (dialogContainer) {
        Transform& panel = dialogContainer->transform();
        // Starts from nothing in x and y; OutBack then overshoots full size a little before
        // settling at 1.
        panel.SetLocalScale({0, 0, 1});
        tweener = Tweens::Scale(panel, Vec3{1, 1, 1}, 0.5f);
        tweener->SetEase(Ease::OutBack).SetLink(gameObject());
    }
    // Requested before the listeners exist: a video that is ready by the end of Show is noticed by
    // SetupButton's own check, a later one by OnVideoLoaded.
    AppHintRewardAd::NoAds().LoadAd();
    firstTime_ = CPlayerPrefs::IsNoAdsFirstTime();
    if (noAdForever) noAdForever->SetActive(!firstTime_);
    // The height follows the noAdForever block: 758 while it is hidden, 1358 with it. The width is
    // kept.
    if (dialogContainer)
        dialogContainer->SetSizeDelta(
            {dialogContainer->sizeDelta().x, firstTime_ ? 758.0f : 1358.0f});
    // On the first visit the close button stays off until ShowCloseGuide turns it on.
    SetCloseButton(!firstTime_);
    if (!firstTime_ && watchADButton) {
        Transform& t = watchADButton->transform();
        t.SetLocalScale({1, 1, 1});
        auto twice = Sequence::Create();
        // One round takes 1.7 + 0.1 = 1.8 seconds, so the two loops draw the eye for 3.6 seconds.
        twice->Append(DoublePulse(t, 0.8f)).AppendInterval(0.1f);
        twice->SetLoops(2).SetLink(watchADButton->gameObject());
        videoBtnAnim = twice;
    }
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::NO_ADS_VIDEO_LOADED, this, &RemoveAdDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::NO_ADS_VIDEO_REWARDED, this, &RemoveAdDialog::OnVideoRewarded);
    bus.AddEventListener(EventName::NO_ADS_VIDEO_CLOSED, this, &RemoveAdDialog::OnVideoClosed);
    // Tells OnDestroy that there are listeners to remove; a dialog destroyed before Show has none.
    listening_ = true;
    SetupUI();
}

void RemoveAdDialog::SetCloseButton(bool active) {
    if (!closeBtn) return;
    closeBtn->SetInteractable(active);
    closeBtn->SetEnabled(active);
    if (auto* icon = closeBtn->gameObject()->GetComponent<UiImage>())
        icon->sprite = active ? closeIconOrange : closeIconGray;
}

void RemoveAdDialog::SetupUI() {
    if (firstTime_ && !isFreeRewarded) {
        Timer::ScheduleRealtime(
            0.5f,
            [this] {
                FadeIn(guideMaskImage.Get(), 0.8f);
                PlaceGuideHand(watchADButton.Get(), {0, 100});
            },
            this);
    } else if (guideMaskImage) {
        guideMaskImage->gameObject()->SetActive(false);
    }
    RefreshTimeLeft();
    SetupButton();
}

void RemoveAdDialog::Update() {
    RefreshTimeLeft();
}

void RemoveAdDialog::RefreshTimeLeft() {
    std::string left = CPlayerPrefs::GetNoAdsTimeLeft();
    bool none = firstTime_ || left == "00:00";
    // While clockAnim_ is set the label is left alone, so this per-frame refresh does not bring it
    // back in the middle of the clock's turn.
    if (timeText && !clockAnim_) {
        timeText->gameObject()->SetActive(!none);
        if (!none) timeText->text = LocalizedText::Text("limited") + " " + left;
    }
    if (msgText)
        msgText->text = LocalizedText::Text(none ? "remove_ad_5_min" : "remove_ad_5_min_add");
}

void RemoveAdDialog::SetupButton() {
    if (!watchADButton) return;
    auto place = [this](float x) {
        if (watchADButtonText)
            watchADButtonText->SetAnchoredPosition({x, watchADButtonText->anchoredPosition().y});
    };
    // Tested before firstTime_, which is still true after the free grant; the other order would
    // turn the button back on. This branch falls through, so the icon and the loading sign still
    // follow the video's state.
    if (isFreeRewarded) {
        watchADButton->SetInteractable(false);
    } else if (firstTime_) {
        watchADButton->SetInteractable(true);
        if (watchADButtonIcon) watchADButtonIcon->SetActive(false);
        if (watchADButtonLoading) watchADButtonLoading->SetActive(false);
        // Without an icon the text sits at x 0; the 40 used below makes room for the icon or the
        // loading sign. The text's y is kept in both cases.
        place(0);
        return;
    }
    bool ready = AppHintRewardAd::NoAds().IsLoadedWhenShow();
    if (!isFreeRewarded) watchADButton->SetInteractable(ready);
    if (watchADButtonIcon) watchADButtonIcon->SetActive(ready);
    if (watchADButtonLoading) watchADButtonLoading->SetActive(!ready);
    place(40);
}

void RemoveAdDialog::OnVideoBtnClicked() {
    if (timeText) timeText->gameObject()->SetActive(false);
    SoundHelper::Button();
    // Off at once against a second tap; SetupButton decides again when a video loads or closes.
    if (watchADButton) watchADButton->SetInteractable(false);
    if (firstTime_ && !isFreeRewarded) {
        isFreeRewarded = true;
        // Has to precede GrantFiveMinutes, whose save also stores this flag.
        CPlayerPrefs::SetNoAdsFirstTime(false);
        GrantFiveMinutes();
        if (guideMaskImage) guideMaskImage->gameObject()->SetActive(false);
        RemoveGuideHand();
        SetupButton();
        // The clock needs 0.5 + 4 × 0.2 = 1.3 seconds, so the close guide follows 0.2 seconds
        // after it stops.
        Timer::ScheduleRealtime(
            1.5f, [this] { ShowCloseGuide(); }, this);
        return;
    }
    VideoController::Instance().TryLookVideo(AppHintRewardAd::NoAds());
}

void RemoveAdDialog::GrantFiveMinutes() {
    // Stored at once (the flag and the minutes in one save): a back key or a scene change
    // during the clock's turn cannot lose them.
    CPlayerPrefs::AddNoAdsEndTime();
    CPlayerPrefs::Save();
    PlayAddTimeAnim();
}

void RemoveAdDialog::PlayAddTimeAnim() {
    RectTransform* clock = clockImage.Get();
    if (!clock) {
        PlayTimeTextAnim();
        return;
    }
    Transform& t = clock->transform();
    // An earlier run leaves the clock at 716 degrees, so it is set back before turning again.
    t.SetLocalRotation(0);
    auto turn = Sequence::Create();
    turn->AppendInterval(0.5f);
    // Steps of 179 degrees stay under half a turn, which keeps the direction of each step
    // unambiguous. The last angle is 4 degrees short of two full turns.
    for (float angle : {179.0f, 358.0f, 537.0f, 716.0f})
        turn->Append(Tweens::LocalRotate(t, angle, 0.2f));
    // The sequence is linked to the clock and not to the dialog, hence the weak handle and the
    // check in the callback.
    Weak<RemoveAdDialog> self(this);
    turn->OnComplete([self] {
        if (!self) return;
        // Released first, so that RefreshTimeLeft takes care of the label again.
        self->clockAnim_.reset();
        self->PlayTimeTextAnim();
    });
    turn->SetLink(clock->gameObject());
    clockAnim_ = turn;
}

void RemoveAdDialog::PlayTimeTextAnim() {
    Text* text = timeText.Get();
    if (!text) return;
    // A weak handle, since the text may be destroyed within the 0.3 seconds.
    Weak<Text> shown(text);
    Timer::Schedule(
        0.3f,
        [shown] {
            if (shown) shown->gameObject()->SetActive(true);
        },
        this);
    DoublePulse(text->transform(), 0.3f)->SetLink(text->gameObject());
}

void RemoveAdDialog::ShowCloseGuide() {
    SetCloseButton(true);
    FadeIn(guideCloseMaskImage.Get(), 0.8f);
    // The white background is a child with an image of its own, so it is faded separately, to full
    // alpha instead of 0.8.
    if (UiImage* mask = guideCloseMaskImage.Get())
        if (GameObject* white = mask->gameObject()->FindChild("WhiteBg"))
            if (auto* image = white->GetComponent<UiImage>()) FadeIn(image, 1);
    PlaceGuideHand(closeBtn.Get(), {15, 80});
}

void RemoveAdDialog::PlaceGuideHand(Component* under, Vec2 offset) {
    // The old hand goes even when there is no new target, so a null button simply leaves no hand.
    RemoveGuideHand();
    if (!under) return;
    GameObject* hand = Templates::Instantiate(kGuideHand, &under->transform());
    if (!hand) return;
    // The offset is added to the prefab's own position: a hand stored at (10, -20) and moved by
    // (0, 100) ends at (10, 80).
    if (auto* rect = hand->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
    guideHand = hand;
}

void RemoveAdDialog::RemoveGuideHand() {
    if (guideHand) World::Get().Destroy(guideHand.Get());
    guideHand = nullptr;
}

void RemoveAdDialog::OnVideoLoaded(const AppEvent<>&) {
    SetupButton();
}

void RemoveAdDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    // Just noted here; the minutes and their animation wait for OnVideoClosed, so the rewarded
    // event has to arrive before the closed one.
    isAdRewarded = true;
}

void RemoveAdDialog::OnVideoClosed(const AppEvent<>&) {
    if (isAdRewarded) {
        // Cleared before the grant, so that a later video closed without a reward pays nothing.
        isAdRewarded = false;
        GrantFiveMinutes();
    }
    // After the grant, so that the texts are built from the new end time.
    SetupUI();
}

void RemoveAdDialog::OnPayBtnClicked() {
    if (PaymentController* payment = PaymentController::Instance()) payment->PayRemoveAds();
    Close();
}

void RemoveAdDialog::Close() {
    // The hand hangs under a button and the tweens are held by members, so they are cleaned up
    // before the base class closes the dialog.
    RemoveGuideHand();
    if (videoBtnAnim) videoBtnAnim->Kill();
    if (tweener) tweener->Kill();
    if (clockAnim_) clockAnim_->Kill();
    Dialog::Close();
}

void RemoveAdDialog::OnDestroy() {
    // Reg may already be gone at shutdown, so its existence is checked before Get is called.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::NO_ADS_VIDEO_LOADED, this, &RemoveAdDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::NO_ADS_VIDEO_REWARDED, this,
                            &RemoveAdDialog::OnVideoRewarded);
    bus.RemoveEventListener(EventName::NO_ADS_VIDEO_CLOSED, this, &RemoveAdDialog::OnVideoClosed);
}

}  // namespace bm
