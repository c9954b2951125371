/*
 * Runs a continue page that moves on to the result page by itself when its countdown ends. Show
 * fills the page, subscribes to the hint video and to the shop's closing, and starts the entrance;
 * Update then drains the ring frame by frame. isCancled is the switch that halts Update: the video
 * and coin handlers can set it, and the shop's closing can clear it. A timeout leaves through
 * ContinueToResultPage(false), a coin payment through ContinueToResultPage(true).
 */
#include "screens/new_more_solution_dialog.h"

#include <string>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/attention_pulse.h"
#include "framework/navigation/scene_navigator.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// The container slides back to its place from this far above or below it.
constexpr float kEntranceOffset = 800;

// Takes the current position as the resting place, jumps the box away by the offset and tweens it
// back: with y at 100 and an offset of 800 it starts at 900 and ends at 100. A second call in
// mid-slide would take the displaced y for the resting place.
void SlideIn(RectTransform* box, float offset, bool outBack, const Object* link) {
    if (!box) return;
    Vec2 at = box->anchoredPosition();
    box->SetAnchoredPosition({at.x, at.y + offset});
    auto slide = Tweens::AnchorPosY(*box, at.y, 0.4f);
    if (outBack) slide->SetEase(Ease::OutBack);
    slide->SetUnscaledTime().SetLink(link);
}

// The scale drops to zero at once, before the delay, so the object stays unseen until its turn.
// The tween is returned so that the caller can add an ease or a completion step; it is null when
// there is no object.
std::shared_ptr<Tween> GrowIn(GameObject* object, float delay, float seconds) {
    if (!object) return nullptr;
    Transform& t = object->transform();
    t.SetLocalScale({0, 0, 1});
    auto pop = Tweens::Scale(t, 1, seconds);
    pop->SetDelay(delay).SetUnscaledTime().SetLink(object);
    return pop;
}

}  // namespace

void NewMoreSolutionDialog::Fields(FieldReader& f) {
    ContinuePage::Fields(f);
    f("countDownImage", countDownImage);
}

void NewMoreSolutionDialog::Show() {
    // Opened without a context, the page falls back to the current level, no stars and style 0, so
    // the countdown runs.
    if (!dialogContext)
        dialogContext =
            NewMoreSolutionDialogContext(GameRecord::CurrentLevel(), 0, 0, PlainWinContext());
    Dialog::Show();
    view.ShowLevel(dialogContext->Level, false);
    view.ShowStars(dialogContext->StarCount);
    ListenToHintVideo();
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_SHOP_DIALOG_CLOSED, this,
                                                &NewMoreSolutionDialog::OnShopDialogClosed);
    listeningToShop_ = true;
    view.SetVideoState(IsHintVideoReady());
    PlayEntrance();
    isCancled = Style() == 1;
    PlatformUtils::ReportRealTimeEvent("continue", "style_" + std::to_string(Style()), "show");
}

void NewMoreSolutionDialog::PlayEntrance() {
    if (auto fade = view.FadeInPanel(0.8f, 0.3f)) fade->SetLink(gameObject());
    SlideIn(view.normalContainer.Get(), kEntranceOffset, true, gameObject());
    SlideIn(view.buttonAreaContainer.Get(), -kEntranceOffset, false, gameObject());
    // The video button has no delay and is full size after 0.3 seconds, the ring after 0.25 + 0.35
    // = 0.6, and the continue button last, after 1 + 0.3 = 1.3.
    if (auto ring = GrowIn(countDownImage ? countDownImage->gameObject() : nullptr, 0.25f, 0.35f))
        ring->SetEase(Ease::OutBack);
    GrowIn(view.continueBtn ? view.continueBtn->gameObject() : nullptr, 1, 0.3f);
    GameObject* button = view.videoButton ? view.videoButton->gameObject() : nullptr;
    if (auto pop = GrowIn(button, 0, 0.3f)) {
        // The callback runs later, from the tween, so it holds weak handles and gives up if the
        // dialog or the button has gone by then.
        Weak<GameObject> target(button);
        Weak<NewMoreSolutionDialog> self(this);
        pop->OnComplete([self, target] {
            if (!self || !target) return;
            auto pulse = AttentionPulse(target->transform(), 0.8f);
            pulse->SetUnscaledTime().SetLink(target.Get());
            self->sequence = pulse;
        });
    }
}

void NewMoreSolutionDialog::StopPulse() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

void NewMoreSolutionDialog::Update() {
    if (isCancled) return;
    countDownTime -= Time::deltaTime();
    if (countDownTime > 0) {
        // The fill is the share of time left: 6 of 8 seconds gives 0.75.
        if (countDownImage) countDownImage->SetFillAmount(countDownTime / MaxCountDownTime);
        return;
    }
    if (countDownImage) countDownImage->SetFillAmount(0);
    ContinueToResultPage(false);
}

// With the flag set, Update returns at its first line, so a time already at zero cannot call
// ContinueToResultPage again on a later frame.
void NewMoreSolutionDialog::BeforeHandOver() {
    isCancled = true;
}

void NewMoreSolutionDialog::OnVideoButtonClicked() {
    if (ShowHintVideo()) {
        videoShown_ = true;
        if (Style() == 0) {
            isCancled = true;
            if (countDownImage) countDownImage->SetFillAmount(0);
        }
        PlatformUtils::ReportRealTimeEvent("continue", "style_" + std::to_string(Style()),
                                           "video_click");
    }
    TrackContinueClick("continue_video");
}

void NewMoreSolutionDialog::OnUseCoinButtonClicked() {
    // Exactly 200 coins is enough to pay; 199 leads to the shop below.
    if (GameRecord::CoinsVolume() >= COST_COINS) {
        // A revive is a challenge's count; a normal level's payment is not one.
        if (SceneNavigator::mIsChallenge)
            if (ChallengeInfos* challenges = ChallengeInfos::Instance())
                challenges->RecordContinueCount();
        GameRecord::CostCoins(COST_COINS);
        StopPulse();
        ContinueToResultPage(true);
        return;
    }
    // The earlier state is kept so that a shop that fails to open leaves the countdown as it was,
    // running or halted.
    bool wasStopped = isCancled;
    isCancled = true;
    if (!DialogUtil::ShowDialog("ShopDialog")) isCancled = wasStopped;  // no shop to wait for
}

void NewMoreSolutionDialog::OnShopDialogClosed(const AppEvent<>&) {
    // A watched video decides how the page ends: a countdown running out under it would end
    // the page first and cost the player the community view the video earned.
    if (videoShown_) return;
    isCancled = false;
    // Coming back from the shop restores the full time: 3 seconds left becomes 8.
    if (countDownTime < MaxCountDownTime) countDownTime = MaxCountDownTime;
}

void NewMoreSolutionDialog::OnDestroy() {
    ContinuePage::OnDestroy();
    // The flag is set in Show, so a dialog destroyed without being shown has no listener to
    // remove.
    if (!listeningToShop_ || !Reg::exists()) return;
    listeningToShop_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_SHOP_DIALOG_CLOSED, this,
                                                   &NewMoreSolutionDialog::OnShopDialogClosed);
}

}  // namespace bm
