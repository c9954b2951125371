/*
 * Offers fans for the time since the last quit and pays them out once. ShowDialog decides whether
 * this absence earns an offer and schedules it with the sum worked out at that moment. Once shown,
 * the dialog either pays that sum on a claim or waits for its video to close and pays double if
 * the reward event came first. Both ways meet in Pay, which adds the fans and starts the animation
 * that closes the dialog. The flags paid_ and closing_ keep payment and closing to one time each.
 */
#include "stage/welcome_back_stage_dialog.h"

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/eased.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/time_util.h"
#include "framework/timer.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

constexpr const char* kFirstTimeKey = "welcome_back_first_time";
constexpr const char* kShowTimeKey = "welcome_back_show_time";
constexpr std::int64_t kMinAway = 600;
constexpr std::int64_t kMaxAway = 3600;

// Gives 0 without a stage store, which makes the reward 0 and so keeps ShowDialog from offering.
float FansPerTap() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    return store ? store->GetHeartCountPerTap() : 0;
}

void Report(const std::string& action) {
    PlatformUtils::ReportRealTimeEvent("welback", action, "");
}

}  // namespace

float WelcomeBackStageDialog::GetWelcomeBackRewardHearts() {
    std::int64_t now = TimeUtil::NowUnixSeconds();
    std::int64_t quit = PlatformUtils::GetLastQuitTime();
    // A clock set back behind the quit time gives a negative absence, which also falls under the
    // minimum and earns nothing.
    if (quit < 1 || now - quit < kMinAway) return 0;
    // At 2 fans per tap, 1800 s away gives 2 x 1800 / 10 = 360; two hours are cut to 3600 s and
    // give 720.
    return FansPerTap() * static_cast<float>(std::min(now - quit, kMaxAway)) / 10.0f;
}

float WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts() {
    return FansPerTap() * static_cast<float>(kMaxAway) / 10.0f;
}

// Each suffix starts at a thousand of its own unit, so shortened amounts have at least four digits
// before the letter: 1,250,000 reads 1,250K, not 1.3M.
std::string WelcomeBackStageDialog::ConvertHeartsAmountToString(float heartsCount) {
    if (heartsCount > 1000000000.0f) return Format("{0:#,##0.#}M", heartsCount / 1000000.0f);
    if (heartsCount > 1000000.0f) return Format("{0:#,##0.#}K", heartsCount / 1000.0f);
    return Format("{0:n0}", heartsCount);
}

std::int64_t WelcomeBackStageDialog::GetLastShowTime() {
    return CPlayerPrefs::GetInt(kShowTimeKey, 0);
}

void WelcomeBackStageDialog::SetLastShowTime(std::int64_t time) {
    // Stored files hold a 32-bit number.
    CPlayerPrefs::SetInt(kShowTimeKey, static_cast<int>(time));
    CPlayerPrefs::Save();
}

// True means that the offer is scheduled, not that it is on screen yet.
bool WelcomeBackStageDialog::ShowDialog(Component* owner) {
    // The flag reads as 1 until it is first stored, so the very first call only clears it and
    // offers nothing.
    if (CPlayerPrefs::GetInt(kFirstTimeKey, 1) == 1) {
        CPlayerPrefs::SetInt(kFirstTimeKey, 0);
        CPlayerPrefs::Save();
        return false;
    }
    std::int64_t quit = PlatformUtils::GetLastQuitTime();
    // SetLastShowTime narrowed the stored time to int, so the quit time is narrowed the same way;
    // otherwise a value beyond 32 bits would never match.
    if (GetLastShowTime() == static_cast<int>(quit)) return false;
    float reward = GetWelcomeBackRewardHearts();
    if (!(reward > 0) || !DialogUtil::IsAvailable(kName)) return false;
    // Reward and quit time are captured by value, so the delay does not raise the sum. The show
    // time is stored only when the timer fires; an offer dropped before that leaves the absence
    // open.
    Timer::Schedule(
        kOfferDelay,
        [reward, quit] {
            DialogUtil::ShowDialogWithContext(kName, WelcomeBackStageDialogContext(reward));
            SetLastShowTime(quit);
        },
        owner);
    return true;
}

void WelcomeBackStageDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("watchADButton", watchADButton);
    f("watchADButtonLoading", watchADButtonLoading)("videoImage", videoImage);
    f("hearts", hearts)("initCountText", initCountText);
}

void WelcomeBackStageDialog::Show() {
    Dialog::Show();
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::LOGIN_VIDEO_REWARDED, this,
                         &WelcomeBackStageDialog::OnVideoRewarded);
    bus.AddEventListener(EventName::LOGIN_VIDEO_LOADED, this,
                         &WelcomeBackStageDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::LOGIN_VIDEO_CLOSED, this,
                         &WelcomeBackStageDialog::OnVideoClosed);
    bus.AddEventListener(EventName::EVENT_ADD_COINS_ANIM_END, this,
                         &WelcomeBackStageDialog::OnCoinsAnimEnd);
    listening_ = true;
    // Only a running game clock is ours to restart when the offer goes.
    if (Time::timeScale() > 0.1f) {
        // Tells OnDestroy, where the hold is released, whether one was taken; Close does not
        // release it.
        resumeTimeOnClose = true;
        PauseHolds::Hold(this);
    }
    initReward_ = dialogContext ? dialogContext->heartsCount : 0;
    if (initCountText) initCountText->text = ConvertHeartsAmountToString(initReward_) + " Fans";
    AppHintRewardAd& ad = AppHintRewardAd::LoginReward();
    // Nobody else asks for this placement: the offer that shows its button does, and the
    // button waits for the loaded video.
    if (!ad.IsLoaded()) ad.LoadAd();
    // Read after the load request, so a video that is ready by now opens the button at once.
    // Otherwise shownWatchADLoading lets OnVideoLoaded open it later.
    bool ready = ad.IsLoadedWhenShow();
    if (watchADButtonLoading) watchADButtonLoading->SetActive(!ready);
    if (videoImage) videoImage->SetActive(ready);
    if (watchADButton) watchADButton->SetInteractable(ready);
    shownWatchADLoading = !ready;
    PlatformUtils::recordLoginRewardShown();
    Report("show");
    if (dialogContainer) {
        Transform& t = dialogContainer->transform();
        t.SetLocalScale({0, 0, 1});
        popIn = Eased(Tweens::Scale(t, 1, 0.5f), Ease::OutBack);
        // The hold above stops game time, so the pop-in has to run on real time.
        popIn->SetUnscaledTime();
    }
}

void WelcomeBackStageDialog::OnVideoLoaded(const AppEvent<>&) {
    if (!shownWatchADLoading) return;
    if (watchADButton) watchADButton->SetInteractable(true);
    if (videoImage) videoImage->SetActive(true);
    if (watchADButtonLoading) watchADButtonLoading->SetActive(false);
    shownWatchADLoading = false;
}

void WelcomeBackStageDialog::OnVideoClicked() {
    // The click flag is not reset, so one offer starts at most one video.
    if (isClickVideoBtn || paid_) return;
    isClickVideoBtn = true;
    SoundHelper::Button();
    AppHintRewardAd::LoginReward().ShowAd();
    Report("video_click");
}

void WelcomeBackStageDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    if (!isClickVideoBtn) return;
    // Only noted here; the payment waits until the video closes.
    hasReward = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void WelcomeBackStageDialog::OnVideoClosed(const AppEvent<>&) {
    // Only the video this offer started pays, and only once.
    if (!isClickVideoBtn || paid_) return;
    // An offer of 360 pays 720 after a rewarded video and 360 when the video closed without its
    // reward.
    float fans = hasReward ? initReward_ * 2 : initReward_;
    Pay(fans);
}

// A claim made after the video was started pays the single sum, and paid_ then turns OnVideoClosed
// away.
void WelcomeBackStageDialog::OnClaimClicked() {
    if (isRewarded || paid_) return;
    SoundHelper::Button();
    isRewarded = true;
    Pay(initReward_);
    Report("claim");
}

void WelcomeBackStageDialog::Pay(float fans) {
    // Set before the fans are added, so a claim or video event that arrives from here on pays
    // nothing.
    paid_ = true;
    if (watchADButton) watchADButton->SetInteractable(false);
    GameRecord::AddHearts(fans);
    PlayClaimAnim(fans);
}

void WelcomeBackStageDialog::PlayClaimAnim(float fans) {
    if (initCountText) initCountText->text = ConvertHeartsAmountToString(fans) + " Fans";
    // With nothing to animate there is no completion to wait for, so the dialog closes right away.
    if (!hearts) {
        Close();
        return;
    }
    Transform& t = hearts->transform();
    auto fly = Sequence::Create();
    // The scale runs beside the start of the 1.3 s move. The fade begins at 0.6 s and lasts 0.7 s,
    // so it ends together with the move, and then the dialog closes.
    fly->Append(Tweens::LocalMoveY(t, 500, 1.3f))
        .Join(Eased(Tweens::Scale(t, 1.2f, 0.2f), Ease::OutBack));
    if (auto* group = hearts->GetComponent<CanvasGroup>())
        fly->Insert(0.6f, Tweens::Fade(*group, 0, 0.7f));
    fly->OnComplete([this] { Close(); });
    // Real time again because of the hold; the link ties the sequence to this dialog's object,
    // which the completion callback uses.
    fly->SetUnscaledTime().SetLink(gameObject());
}

// Pays nothing. The quit time was stored when the offer was shown, so ShowDialog will not offer
// this absence again.
void WelcomeBackStageDialog::OnCloseClicked() {
    Close();
    Report("dialog_close");
}

void WelcomeBackStageDialog::OnCoinsAnimEnd(const AppEvent<>&) {
    Close();
}

void WelcomeBackStageDialog::Close() {
    // The close button, the end of the claim animation and the coin event can each lead here; only
    // the first gets through, so OnShowFloatPig is raised once.
    if (closing_) return;
    closing_ = true;
    if (popIn) popIn->Kill();
    Dialog::Close();
    Reg::Get().OnShowFloatPig.Invoke();
}

void WelcomeBackStageDialog::OnDestroy() {
    // Listeners exist only if Show ran, and the registry may already be gone at shutdown.
    if (listening_ && Reg::exists()) {
        AppEventDispatcher& bus = Reg::Get().EventDispatcher;
        bus.RemoveEventListener(EventName::LOGIN_VIDEO_REWARDED, this,
                                &WelcomeBackStageDialog::OnVideoRewarded);
        bus.RemoveEventListener(EventName::LOGIN_VIDEO_LOADED, this,
                                &WelcomeBackStageDialog::OnVideoLoaded);
        bus.RemoveEventListener(EventName::LOGIN_VIDEO_CLOSED, this,
                                &WelcomeBackStageDialog::OnVideoClosed);
        bus.RemoveEventListener(EventName::EVENT_ADD_COINS_ANIM_END, this,
                                &WelcomeBackStageDialog::OnCoinsAnimEnd);
    }
    listening_ = false;
    if (resumeTimeOnClose) PauseHolds::Release(this);
    resumeTimeOnClose = false;
}

}  // namespace bm
