/*
 * Offers a continue after a failed challenge while a countdown runs. Update drains the clock and,
 * at zero, takes the same path as the cancel button, which opens ChallengeClearDialog. Paying
 * coins or finishing a rewarded video records a continue and restarts the level. The isCancled
 * flag stops the clock: the shop and a video set it and their closing events clear it, while Close
 * sets it for good. Start subscribes to those events and OnDestroy unsubscribes.
 */
#include "challenge/challenge_continue_dialog.h"

#include <string>

#include "challenge/challenge_revive_dialog.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/attention_pulse.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"
#include "rewards/shop_dialog.h"

namespace bm {
namespace {

// How far the two panel halves start from their resting places, one above and one below.
constexpr float kSlide = 800;

std::string CurrentLevelName() {
    const ChallengeInfos* c = ChallengeInfos::Instance();
    return GameRecord::GetLevelName(c ? c->currentLevelOrder : 0);
}

}  // namespace

void ChallengeContinueDialog::Fields(FieldReader& f) {
    f("panelArea", panelArea)("normalContainer", normalContainer);
    f("buttonAreaContainer", buttonAreaContainer)("leftChanceText", leftChanceText);
    f("watchVideoBtn", watchVideoBtn)("videoImage", videoImage);
    f("watchVideoLoading", watchVideoLoading)("useCoinBtn", useCoinBtn);
    f("countDownImage", countDownImage);
}

void ChallengeContinueDialog::Start() {
    Listen(true);
}

// From the second chapter on, videos use a separate ad placement. Without a catalogue the first
// one is used.
AppHintRewardAd& ChallengeContinueDialog::Placement() const {
    const ChallengeInfos* c = ChallengeInfos::Instance();
    return c && c->GetCurrentChapterId() > 1 ? AppHintRewardAd::ChallengeContinue2()
                                             : AppHintRewardAd::ChallengeContinue();
}

void ChallengeContinueDialog::Show() {
    Dialog::Show();
    const ChallengeInfos* c = ChallengeInfos::Instance();
    if (leftChanceText) leftChanceText->text = std::to_string(c ? c->GetLeftContinueCount() : 0);
    AppHintRewardAd& ad = Placement();
    // Loading is requested here, and the button shows its loading state until OnVideoLoaded
    // arrives.
    if (!ad.IsLoaded()) ad.LoadAd();
    UpdateVideoStat(ad.IsLoadedWhenShow());
    PlayShowAnimation();
    // Lets Update start counting.
    isCancled = false;
}

// An unavailable video leaves the button visible but not clickable, with the loading mark in place
// of the video picture.
void ChallengeContinueDialog::UpdateVideoStat(bool available) {
    shownWatchADLoading = !available;
    if (!watchVideoBtn) return;
    watchVideoBtn->gameObject()->SetActive(true);
    watchVideoBtn->interactable = available;
    if (watchVideoLoading) watchVideoLoading->SetActive(!available);
    if (videoImage) videoImage->SetActive(available);
    if (available) PlatformUtils::ReportEvent(Tag, "ad_fill", "1");
}

// Each part is put in its starting state at once and then tweened back, so the finished layout
// does not flash up first.
void ChallengeContinueDialog::PlayShowAnimation() {
    tweener = Sequence::Create();
    if (UiImage* panel = panelArea.Get()) {
        Color c = panel->color;
        panel->color = {c.r, c.g, c.b, 0};
        tweener->Insert(0, Tweens::Fade(*panel, 0.8f, 0.3f));
    }
    struct Area {
        const Weak<RectTransform>& area;
        float from;
        bool outBack;
    };
    for (const Area& a :
         {Area{normalContainer, kSlide, true}, Area{buttonAreaContainer, -kSlide, false}}) {
        if (!a.area) continue;
        // The template's position is the goal: with y = 100 the normal container starts at 900 and
        // the button area at -700, and both end at 100.
        Vec2 at = a.area->anchoredPosition();
        a.area->SetAnchoredPosition({at.x, at.y + a.from});
        auto back = Tweens::AnchorPosY(*a.area, at.y, 0.4f);
        if (a.outBack) back->SetEase(Ease::OutBack);
        tweener->Insert(0, back);
    }
    auto popIn = [this](Transform& t, float at, float seconds, bool outBack) {
        t.SetLocalScale({0, 0, 1});
        auto grow = Tweens::Scale(t, 1, seconds);
        if (outBack) grow->SetEase(Ease::OutBack);
        tweener->Insert(at, grow);
    };
    if (countDownImage) popIn(countDownImage->transform(), 0.25f, 0.35f, true);
    if (useCoinBtn) popIn(useCoinBtn->transform(), 1, 0.3f, false);
    if (watchVideoBtn) {
        popIn(watchVideoBtn->transform(), 0, 0.3f, false);
        Weak<ChallengeContinueDialog> self(this);
        // The pulse starts when the button has finished growing at 0.3 s, since both drive its
        // scale. It is a tween of its own, kept in videoBtnAnim so that KillPulse can stop it
        // without touching the rest.
        tweener->InsertCallback(0.3f, [self] {
            if (!self || !self->watchVideoBtn) return;
            self->videoBtnAnim = AttentionPulse(self->watchVideoBtn->transform(), 1.8f);
            self->videoBtnAnim->SetUnscaledTime().SetLink(self->watchVideoBtn->gameObject());
        });
    }
    tweener->SetUnscaledTime().SetLink(gameObject());
}

void ChallengeContinueDialog::KillPulse() {
    if (videoBtnAnim) videoBtnAnim->Kill();
    videoBtnAnim.reset();
    // A pulse can be stopped in mid-swing, so the scale is put back to 1.
    if (watchVideoBtn) watchVideoBtn->transform().SetLocalScale({1, 1, 1});
}

void ChallengeContinueDialog::Update() {
    if (isCancled) return;
    countDownTime -= Time::deltaTime();
    // The share of time left, which is also the fill of the picture: half the time gives 0.5.
    if (countDownTime * (1 / MaxCountDownTime) > 0) {
        if (countDownImage) countDownImage->SetFillAmount(countDownTime * (1 / MaxCountDownTime));
        return;
    }
    if (countDownImage) countDownImage->SetFillAmount(0);
    // This ends in Close, which sets isCancled, so later updates do not open the next dialog
    // again.
    OnCancelButtonClicked();
}

void ChallengeContinueDialog::OnCancelButtonClicked() {
    // The id is read before Close, so it does not depend on what closing does to the context.
    int id = dialogContext ? dialogContext->ChallengeId : 0;
    Close();
    DialogUtil::ShowDialogWithContext("ChallengeClearDialog", ChallengeClearDialogContext(id));
}

void ChallengeContinueDialog::Restart() {
    Close();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_RESTART_GAME);
}

void ChallengeContinueDialog::OnUseCoinButtonClicked() {
    // Too few coins spends nothing: the clock stops and the shop opens, and OnShopDialogClosed
    // starts the clock again. Exactly COST_COINS is enough.
    if (GameRecord::CoinsVolume() < COST_COINS) {
        isCancled = true;
        ShopDialog::ShowDialog(true);
        return;
    }
    if (ChallengeInfos* c = ChallengeInfos::Instance()) c->RecordContinueCount();
    GameRecord::CostCoins(COST_COINS);
    KillPulse();
    // Paying with coins holds the retry count in the same way as a watched video, and does so
    // before the restart event goes out.
    HoldChallengeRetryCountAfterVideo();
    PlatformUtils::ReportEvent(Tag, "use_coin", CurrentLevelName());
    Restart();
}

void ChallengeContinueDialog::OnShopDialogClosed(const AppEvent<>&) {
    isCancled = false;
    // A visit to the shop gives back the full time; the comparison keeps a larger value from being
    // cut.
    if (countDownTime < MaxCountDownTime) countDownTime = MaxCountDownTime;
}

void ChallengeContinueDialog::OnVideonButtonClick() {
    // Blocks a second click. The handlers below do not clear the flag, so one dialog offers one
    // video attempt.
    if (isClickVideoBtn) return;
    isClickVideoBtn = true;
    SoundHelper::PlaySound("Button");
    VideoController::Instance().TryLookVideo(Placement());
    // The clock stands still while the video plays; OnVideoClosed decides whether it runs on.
    isCancled = true;
    PlatformUtils::ReportRealTimeEvent(Tag, "click_video_btn", "");
    PlatformUtils::ReportEvent(Tag, "ad_click", "1");
}

void ChallengeContinueDialog::OnVideoLoaded(const AppEvent<>&) {
    // After a click or a reward, a newly loaded video must not make the button clickable again.
    if (isClickVideoBtn || isRewarded) return;
    UpdateVideoStat(true);
}

void ChallengeContinueDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    // The reward is just noted here; the restart waits until the video has closed.
    isRewarded = true;
    HoldChallengeRetryCountAfterVideo();
}

void ChallengeContinueDialog::OnVideoClosed(const AppEvent<>&) {
    KillPulse();
    PlatformUtils::ReportEvent(Tag, "use_video", CurrentLevelName());
    if (isRewarded) {
        isRewarded = false;
        if (watchVideoBtn) watchVideoBtn->gameObject()->SetActive(false);
        // Counted only now: a video that fails or is skipped spends none of the revives.
        if (ChallengeInfos* c = ChallengeInfos::Instance()) c->RecordContinueCount();
        Restart();
        return;
    }
    // No reward: the clock goes on from where it stopped, and the coins or cancelling remain as
    // choices.
    isCancled = false;
    if (watchVideoBtn) watchVideoBtn->interactable = false;
}

void ChallengeContinueDialog::Close() {
    if (tweener) tweener->Kill();
    tweener.reset();
    isCancled = true;
    Dialog::Close();
}

void ChallengeContinueDialog::Listen(bool on) {
    // Repeated calls change nothing, so the listeners are neither added nor removed twice. When
    // Reg is already gone there is no dispatcher to speak to.
    if (on == listening || !Reg::exists()) return;
    listening = on;
    auto& bus = Reg::Get().EventDispatcher;
    ListenToReviveVideos(bus, this, on);
    on ? bus.AddEventListener(EventName::EVENT_SHOP_DIALOG_CLOSED, this,
                              &ChallengeContinueDialog::OnShopDialogClosed)
       : bus.RemoveEventListener(EventName::EVENT_SHOP_DIALOG_CLOSED, this,
                                 &ChallengeContinueDialog::OnShopDialogClosed);
}

void ChallengeContinueDialog::OnDestroy() {
    Listen(false);
}

}  // namespace bm
