// What the start of a scrolling or challenge level adds: a reload puts the ball back at its
// reborn point, a banner announces a scrolling level or the next chapter of a challenge, and a
// challenge level slides in and may show its interstitial.
#include "challenge/arcade_mode_dialog_context.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/app_interstial_ad.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

constexpr float kBannerDelay = 0.2f;
constexpr float kInterstitialDelay = 0.5f;
// The interstitial shown at the start of a challenge level after enough retries.
constexpr int kChallengeInterstitialId = 18;

// Null when the dialog didn't open. bannerShowing then stays empty, so the next banner doesn't
// wait for one that isn't there.
GameObject* ShowBanner(ArcadeModeType type) {
    Dialog* banner =
        DialogUtil::ShowDialogWithContext("ArcadeModeDialog", ArcadeModeDialogContext(type));
    return banner ? banner->gameObject() : nullptr;
}

}  // namespace

// Applies only to scrolling maps. With three reborn points the indexes 0 to 2 are accepted; a
// negative or larger one leaves the ball where the level put it.
void GameController::PlaceBallAtRebornPoint() {
    if (!IsUnlimitedMapMode(gameMode)) return;
    int index = SceneNavigator::mChallengeRebornIndex;
    if (index < 0 || index >= static_cast<int>(ChallengeRebornPointGroup.size())) return;
    GameObject* point = ChallengeRebornPointGroup[static_cast<size_t>(index)].Get();
    Ball* ball = Ball::Instance();
    if (!point || !ball) return;
    Vec3 at = point->transform().position();
    Vec3 was = ball->transform().position();
    // Only x and y come from the point; the ball keeps its own depth.
    ball->transform().SetPosition({at.x, at.y, was.z});
    // The body holds a position of its own, so it is moved along with the transform to keep the
    // two in agreement.
    if (Rigidbody2D* body = ball->MyRigidBody.Get()) body->SetPosition({at.x, at.y});
    lastChallengeRebornIndex = index;
}

// A normal scrolling level announces itself at each start and recolours its level text. A
// challenge level shows its banner only when Reg has marked a new one.
void GameController::ScheduleLevelStartBanner() {
    if (!SceneNavigator::mIsChallenge) {
        if (!IsUnlimitedMapMode(gameMode)) return;
        Timer::Schedule(
            kBannerDelay,
            [this] { ShowBannerInTurn([] { return ShowBanner(ArcadeModeType::Boss); }); }, this);
        ChangeLevelInfoColor();
        return;
    }
    Reg& reg = Reg::Get();
    if (!reg.isShowNewChallenge) return;
    // Cleared before the delay, so a restart within those 0.2 s doesn't schedule the banner again.
    reg.isShowNewChallenge = false;
    Timer::Schedule(
        kBannerDelay,
        [this] { ShowBannerInTurn([] { return ShowBanner(ArcadeModeType::Challenge); }); }, this);
}

// Takes a function that opens the banner rather than an opened one, so a waiting banner isn't
// created until its turn.
void GameController::ShowBannerInTurn(std::function<GameObject*()> open) {
    if (bannerShowing) {
        waitingBanners.push_back(std::move(open));
        return;
    }
    bannerShowing = open();
}

// Opens at most one banner per call, oldest first. With A and B waiting, it shows A and leaves B
// for a later call; while a banner is still up it does nothing.
void GameController::ShowWaitingBanner() {
    if (bannerShowing || waitingBanners.empty()) return;
    std::function<GameObject*()> next = std::move(waitingBanners.front());
    // Taken out before it is opened, so the queue is already in order if opening it leads to
    // another banner being queued.
    waitingBanners.erase(waitingBanners.begin());
    ShowBannerInTurn(std::move(next));
}

// Slides the level in and requests the videos a challenge may need. The interstitial is shown only
// if it is loaded at the check below; when it was only just requested and isn't ready, the level
// starts without it.
void GameController::StartChallengeLevel() {
    if (!PlatformUtils::IsOpenChallenge()) PlatformUtils::RecordOpenChallenge();
    SlideInChallenge();
    // A revive and the chapter's spin ask for these two.
    AppHintRewardAd::ChallengeContinue2().LoadAd();
    AppHintRewardAd::ChallengeReward().LoadAd();
    if (!AppInterstialAd::isAdLoaded(kChallengeInterstitialId))
        AppInterstialAd::LoadAd(kChallengeInterstitialId);
    if (!UserStrategy::IsShowChallengeInterstialAd() ||
        !AppInterstialAd::isAdLoaded(kChallengeInterstitialId))
        return;
    Timer::Schedule(
        kInterstitialDelay,
        [] {
            AppInterstialAd::ShowAd(kChallengeInterstitialId);
            // Showing the interstitial starts the count of retries afresh, and the next one is
            // requested straight away.
            GameRecord::ChallengeRetryCount = 0;
            AppInterstialAd::LoadAd(kChallengeInterstitialId);
        },
        this);
}

void GameController::ChangeLevelInfoColor() {
    Text* info = levelInfoTxt.Get();
    if (!info) return;
    // Colour parts run from 0 to 1, so a green of 96 out of 255 becomes about 0.376.
    constexpr Color kOrange{1, 96 / 255.0f, 0, 1};
    info->color = kOrange;
    if (Text* number = levelText.Get()) number->color = kOrange;
}

}  // namespace bm
