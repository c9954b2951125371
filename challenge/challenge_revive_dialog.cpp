/*
 * Runs the revive offer shared by both clear dialogs. ShowCommon settles whether the free revive
 * applies, prepares the video button, starts the animations and subscribes to the video events. A
 * tap then either revives at once or starts a video; the reward event merely sets a flag, and the
 * close event turns that flag into a revive. Derived dialogs supply ChallengeId and Revive, and
 * call ShowCommon from their own Show.
 */
#include "challenge/challenge_revive_dialog.h"

#include "challenge/challenge_clear_dialog_context.h"
#include "challenge/infinite_challenge_clear_dialog_context.h"
#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/effects/attention_pulse.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"

namespace bm {
namespace {

// Camera-bound canvases draw 100 reference units to a world unit.
constexpr float kWorldUnit = 100;
constexpr float kReviveMaskDelay = 1;

}  // namespace

// With m = 3 a count of 2 or 5 becomes 1, while 0 and 1 stay as they are. The result is one short
// of m - 1, so a single further retry reaches that mark again.
void HoldChallengeRetryCountAfterVideo() {
    int m = ConfigController::GetChallengeInterstialLevelTimes();
    if (GameRecord::ChallengeRetryCount >= m - 1) GameRecord::ChallengeRetryCount = m - 2;
}

template <class T>
void ChallengeReviveDialog<T>::Fields(FieldReader& f) {
    f("panelArea", panelArea)("navBarTransform", navBarTransform);
    f("topAreaContainer", topAreaContainer)("middleAreaContainer", middleAreaContainer);
    f("buttonAreaContainer", buttonAreaContainer)("backBtn", backBtn);
    f("watchVideoBtn", watchVideoBtn)("videoImage", videoImage);
    f("watchVideoLoading", watchVideoLoading)("watchVideoTxt", watchVideoTxt)("noBtn", noBtn);
    f("reviveGuideMask", reviveGuideMask);
}

template <class T>
AppHintRewardAd& ChallengeReviveDialog<T>::Placement() const {
    return AppHintRewardAd::ChallengeContinue2();
}

// The order matters: CheckFreeRevive sets the flag that decides about loading and the button's
// state, and UpdateVideoStat activates the button, which PlayShowAnimation checks before it starts
// the pulse.
template <class T>
void ChallengeReviveDialog<T>::ShowCommon() {
    CheckFreeRevive();
    AppHintRewardAd& ad = Placement();
    // Nothing else asks for this placement's video: without a load the button would never wake.
    if (!isShowReviveFirstTime && !ad.IsLoaded()) ad.LoadAd();
    // The free revive needs no video, so the button is enabled without asking the ad.
    UpdateVideoStat(isShowReviveFirstTime || ad.IsLoadedWhenShow());
    PlayShowAnimation();
    Listen(true);
}

template <class T>
void ChallengeReviveDialog<T>::CheckFreeRevive() {
    // A missing key reads as 1, meaning the free revive has not been offered yet.
    if (CPlayerPrefs::GetInt(PrefKeys::GuideChallengeReviveFirstTime, 1) != 1) return;
    isShowReviveFirstTime = true;
    // Cleared as soon as it is offered: a dialog closed within the first second must not leave
    // the free revive on offer for every later game over.
    CPlayerPrefs::SetInt(PrefKeys::GuideChallengeReviveFirstTime, 0);
    CPlayerPrefs::Save();
    Weak<ChallengeReviveDialog> self(this);
    Timer::Schedule(
        kReviveMaskDelay,
        [self] {
            // The flag is tested again when the timer fires: a tap within the first second has
            // already used the free revive, and the mask must not appear after it.
            if (self && self->isShowReviveFirstTime) SetShown(self->reviveGuideMask, true);
        },
        this);
}

// Sets the button to ready or loading. While the free revive is on offer, the icon, spinner and
// text are hidden afterwards, so that block must follow the general settings, which would show one
// of them again. The fill report is sent for an available video but not for the free offer.
template <class T>
void ChallengeReviveDialog<T>::UpdateVideoStat(bool available) {
    shownWatchADLoading = !available;
    SetShown(watchVideoBtn, true);
    if (watchVideoBtn) watchVideoBtn->interactable = available;
    SetShown(watchVideoLoading, !available);
    SetShown(videoImage, available);
    if (isShowReviveFirstTime) {
        SetShown(videoImage, false);
        SetShown(watchVideoLoading, false);
        SetShown(watchVideoTxt, false);
    } else if (available) {
        PlatformUtils::ReportEvent(Tag, "ad_fill", "1");
    }
}

// Moves each area away from its layout position and lets it slide back, all starting at time 0. A
// navigation bar at y = 100 is put at 600 and returns to 100 in 0.4 seconds; the button area
// starts 500 units below its place instead. The position must be read before the shift, since it
// is the tween's target.
template <class T>
void ChallengeReviveDialog<T>::PlayShowAnimation() {
    tweener = Sequence::Create();
    struct Area {
        const Weak<RectTransform>& area;
        float from;
        float seconds;
    };
    for (const Area& a : {Area{navBarTransform, 5, 0.4f}, Area{topAreaContainer, 5, 0.5f},
                          Area{buttonAreaContainer, -5, 0.4f}}) {
        if (!a.area) continue;
        Vec2 at = a.area->anchoredPosition();
        a.area->SetAnchoredPosition({at.x, at.y + a.from * kWorldUnit});
        auto back = Tweens::AnchorPosY(*a.area, at.y, a.seconds);
        back->SetEase(Ease::OutBack);
        tweener->Insert(0, back);
    }
    // Unscaled time keeps the slide running when the game's time scale is zero.
    tweener->SetUnscaledTime().SetLink(this->gameObject());
    if (watchVideoBtn && watchVideoBtn->gameObject()->activeSelf()) {
        KillPulse();
        videoBtnAnim = AttentionPulse(watchVideoBtn->transform(), 1.8f);
        videoBtnAnim->SetUnscaledTime().SetLink(watchVideoBtn->gameObject());
    }
}

template <class T>
void ChallengeReviveDialog<T>::KillPulse() {
    if (videoBtnAnim) videoBtnAnim->Kill();
    videoBtnAnim.reset();
    // A pulse killed halfway leaves the button at an in-between size, so the scale is put back to
    // 1.
    if (watchVideoBtn) watchVideoBtn->transform().SetLocalScale({1, 1, 1});
}

template <class T>
void ChallengeReviveDialog<T>::KillTweener() {
    if (tweener) tweener->Kill();
    tweener.reset();
}

// The first flag makes a second tap return at once. The free state is copied before it is cleared,
// because the reports and the last line still need it. The free revive is counted here, whereas a
// video's revive is counted on closing. Revive comes last since it closes the dialog.
template <class T>
void ChallengeReviveDialog<T>::OnVideoButtonClick() {
    if (isClickVideoBtn) return;
    isClickVideoBtn = true;
    SoundHelper::PlaySound("Button");
    bool free = isShowReviveFirstTime;
    if (free) {
        isShowReviveFirstTime = false;
        SetShown(reviveGuideMask, false);
        if (ChallengeInfos* c = ChallengeInfos::Instance()) c->RecordContinueCount();
    } else {
        VideoController::Instance().TryLookVideo(Placement());
    }
    PlatformUtils::ReportRealTimeEvent(Tag, "click_video_btn", "");
    PlatformUtils::ReportEvent(Tag, "ad_click", "1");
    PlatformUtils::ReportEvent(Tag, "yes", free ? "1" : "0");
    UserBehaviorUtil::TrackUserBehavior("cl_continue", "yes", true);
    if (free) Revive(false);
}

// The score must be offered as a new best before ResetScore clears it.
template <class T>
void ChallengeReviveDialog<T>::EndRun() {
    int id = ChallengeId();
    GameRecord::ResetRemainingCount(id);
    GameRecord::UpdateMaxScore(id, GameRecord::GetCurScore());
    GameRecord::ResetScore();
}

template <class T>
void ChallengeReviveDialog<T>::OnNoButtonClicked() {
    if (isShowReviveFirstTime) return;
    KillPulse();
    // The run is settled before the challenge restarts, so the new start finds full tries and a
    // cleared score.
    EndRun();
    this->Close();
    SceneNavigator::ReStartChallenge(true);
    UserStrategy::RecordChallengeRetryTimes();
    PlatformUtils::ReportEvent(Tag, "no", "");
    UserBehaviorUtil::TrackUserBehavior("cl_continue", "no", true);
}

// A load that finishes after the tap or the reward must not enable the button again.
template <class T>
void ChallengeReviveDialog<T>::OnVideoLoaded(const AppEvent<>&) {
    if (isClickVideoBtn || isRewarded) return;
    UpdateVideoStat(true);
}

// Does not revive yet: the video may still cover the game, so the revive waits for the close
// event.
template <class T>
void ChallengeReviveDialog<T>::OnVideoRewarded(const AppEvent<std::string>&) {
    isRewarded = true;
    HoldChallengeRetryCountAfterVideo();
}

// With a reward, the flag is taken back before Revive, so another close event cannot grant a
// second one. Without a reward the button stays visible but disabled. The use is reported in both
// cases.
template <class T>
void ChallengeReviveDialog<T>::OnVideoClosed(const AppEvent<>&) {
    KillPulse();
    if (isRewarded) {
        isRewarded = false;
        SetShown(watchVideoBtn, false);
        // Counted only now: a video that fails or is skipped spends none of the revives.
        if (ChallengeInfos* c = ChallengeInfos::Instance()) c->RecordContinueCount();
        ReportUseVideo();
        Revive(true);
        return;
    }
    if (watchVideoBtn) watchVideoBtn->interactable = false;
    ReportUseVideo();
}

template <class T>
void ChallengeReviveDialog<T>::ReportUseVideo() {
    const ChallengeInfos* c = ChallengeInfos::Instance();
    PlatformUtils::ReportRealTimeEvent(Tag, "use_video",
                                       GameRecord::GetLevelName(c ? c->currentLevelOrder : 0));
}

// Repeating the same state does nothing, so handlers are not registered twice. When Reg no longer
// exists, as may happen during shutdown, it returns before touching the bus.
template <class T>
void ChallengeReviveDialog<T>::Listen(bool on) {
    if (on == listening || !Reg::exists()) return;
    listening = on;
    auto& bus = Reg::Get().EventDispatcher;
    ListenToReviveVideos(bus, this, on);
}

template <class T>
void ChallengeReviveDialog<T>::OnDestroy() {
    Listen(false);
}

// The method bodies live in this source file, so each context type needs its instantiation here; a
// new one without it fails at link time.
template class ChallengeReviveDialog<ChallengeClearDialogContext>;
template class ChallengeReviveDialog<InfiniteChallengeClearDialogContext>;

}  // namespace bm
