// The arcade controller's wake-up, scene start and physics step: taps, the jump and the wrap
// around the screen edges.
#include "challenge/arcade/challenge_controller.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "challenge/arcade/challenge_ball.h"
#include "challenge/arcade/challenge_hud.h"
#include "challenge/arcade/spawner.h"
#include "challenge/arcade/timer_progress.h"
#include "challenge/block_spawner.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/trail_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "level/hud/heart_progress.h"
#include "level/resize_camera.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/app_interstial_ad.h"
#include "platform/platform_utils.h"
#include "rewards/coin_setter.h"

namespace bm {
namespace {

constexpr int kInterstitial = 18;
constexpr float kJumpSpeed = 10;
constexpr float kSideSpeed = 3.5f;
constexpr float kJumpSeconds = 0.1f;

// Searches the roots in order and returns the first match, or null when no root holds one.
template <class T>
T* FirstInScene() {
    for (GameObject* root : World::Get().roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// The level id a scene named "Level{id}" stands for; 0 for any other name.
int LevelIdOf(const std::string& sceneName) {
    // Lower-casing first makes the prefix test ignore case, so "LEVEL12" and "level12" both give
    // 12.
    std::string lower = sceneName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.rfind("level", 0) != 0) return 0;
    try {
        // Reads the leading digits and ignores what follows them: "Level7b" gives 7. "LevelSelect"
        // has no digits and makes stoi throw, as does a number too large for int; both end as 0.
        return std::stoi(lower.substr(5));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void ChallengeController::Fields(FieldReader& f) {
    f("backgroundPrefab", backgroundPrefab)("hud", hud)("spawner", spawner);
    f("blockSpawner", blockSpawner);
}

void ChallengeController::Awake() {
    instance_ = this;
    if (Camera* camera = Camera::main()) camera->gameObject()->AddComponent<ResizeCamera>();
    BasePageController::Awake();
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    // Each listener added here has its matching removal in OnDestroy, with the same event and
    // method. Keep the two lists in step, or the dispatcher would go on holding a destroyed
    // controller.
    bus.AddEventListener(EventName::EVENT_TOUCH_OBSTACLE, this,
                         &ChallengeController::OnObstacleTouched);
    bus.AddEventListener(EventName::EVENT_CHALLENGE_REVIVE, this,
                         &ChallengeController::OnChallengeRevived);
    bus.AddEventListener(EventName::EVENT_BALL_TOUCH_PLATFORMER, this,
                         &ChallengeController::OnBallTouchPlatformer);
    bus.AddEventListener(EventName::EVENT_RESTART_GAME, this, &ChallengeController::OnRestartGame);
    bus.AddEventListener(EventName::EVENT_GAME_OVER, this, &ChallengeController::OnGameOver);
    Reg::Get().OnBallSpriteChanged.AddListener(this, &ChallengeController::OnUpdateBall);
    blockObjects.clear();
}

void ChallengeController::OnDestroy() {
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::EVENT_TOUCH_OBSTACLE, this,
                            &ChallengeController::OnObstacleTouched);
    bus.RemoveEventListener(EventName::EVENT_CHALLENGE_REVIVE, this,
                            &ChallengeController::OnChallengeRevived);
    bus.RemoveEventListener(EventName::EVENT_BALL_TOUCH_PLATFORMER, this,
                            &ChallengeController::OnBallTouchPlatformer);
    bus.RemoveEventListener(EventName::EVENT_RESTART_GAME, this,
                            &ChallengeController::OnRestartGame);
    bus.RemoveEventListener(EventName::EVENT_GAME_OVER, this, &ChallengeController::OnGameOver);
    Reg::Get().OnBallSpriteChanged.RemoveListener(this, &ChallengeController::OnUpdateBall);
    // This listener was added in FindSceneParts, not in Awake. The HUD or its timer may already be
    // gone when the scene is torn down, hence the checks.
    if (ChallengeHUD* h = hud.Get())
        if (TimerProgress* timer = h->timerProgress.Get()) {
            timer->OnTimeChanged.RemoveListener(this, &ChallengeController::OnTimeChanged);
            timer->Stop();
        }
    isPlaying = false;
}

// Fills only the references that are still empty, so parts set through Fields win over a search.
// Start calls it once, before the steps that use the HUD, spawner and walls; those steps quietly
// skip whatever is still null.
void ChallengeController::FindSceneParts() {
    if (!hud) hud = FirstInScene<ChallengeHUD>();
    if (!spawner) spawner = FirstInScene<Spawner>();
    if (!blockSpawner) blockSpawner = FirstInScene<BlockSpawner>();
    if (ChallengeHUD* h = hud.Get())
        if (TimerProgress* timer = h->timerProgress.Get())
            timer->OnTimeChanged.AddListener(this, &ChallengeController::OnTimeChanged);
}

void ChallengeController::Start() {
    Reg& reg = Reg::Get();
    // Stays true until the end of Start, so that OnPauseClicked opens no dialog over a half-built
    // scene.
    _isFreeze = true;
    isPlaying = isStarted = isBallTowardsUp = isBallMoving = false;
    ballMoveTimer = 0;
    // The hit count lives in the registry and outlasts a scene reload, so a count above zero at
    // start means this scene continues a run.
    isRevive = reg.HitHead > 0;
    // The computed time shrinks as hits climb; this floor keeps a target from getting less than 3
    // seconds.
    obstacleDuration = std::max(CalculateObstacleAliveTime(), obstacleMinDuration);
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    challengeId = challenges ? challenges->GetCurrentChapterId() : 0;
    currentStage = Reg::CalculateStage(-1);

    // An id of 0 means the scene is not a numbered level, and the recorded current level is then
    // left alone.
    if (int id = LevelIdOf(World::Get().activeSceneName())) {
        currentLevel = GameRecord::GetOrderById(id);
        GameRecord::SetCurrentLevel(currentLevel);
    }
    CoinSetter::isPositionRight = false;
    SceneNavigator::mIsRefresh = false;
    if (!PlatformUtils::IsOpenChallenge()) PlatformUtils::RecordOpenChallenge();

    if (!backgroundPrefab.empty()) Templates::Instantiate(backgroundPrefab);
    ball = ChallengeBall::Instance();
    FindSceneParts();
    SetUpHud();
    if (BlockSpawner* walls = blockSpawner.Get()) walls->Init(ball.Get());

    ChallengeHUD* h = hud.Get();
    GameObject* guide = h ? h->guideObject.Get() : nullptr;
    if (isRevive) {
        // Redraws the score kept from before the reload. Zero points and no streak update mean
        // that nothing is earned by reviving.
        UpdateScore(0, false);
        if (guide) guide->SetActive(false);
        if (ChallengeBall* b = ball.Get()) {
            Vec3 p = b->transform().position();
            // Only x is reset: the ball restarts in the middle at the height the scene gives it.
            b->transform().SetPosition({0, p.y, p.z});
        }
        // The shared generator, so that a seeded run picks the same side.
        if (Spawner* s = spawner.Get()) s->StartSpawn(Random::value() < 0.5f);
    } else {
        if (guide) guide->SetActive(true);
        if (Spawner* s = spawner.Get()) s->StartSpawn(false);
    }
    // Comes after StartSpawn on both paths, because the walls are dealt for the spawner's InLeft.
    TryAddBlock();

    if (h && h->heartProgress) h->heartProgress->gameObject()->SetActive(false);
    BindHud();
    InitCountdown();
    OnUpdateBall();

    // The run opens only here, with everything bound. Until isPlaying is set, FixedUpdate throws
    // taps away and moves nothing.
    isPaused = false;
    _isFreeze = false;
    isPlaying = true;
    // A revived run skips this, so it schedules no interstitial and leaves the notification check
    // alone.
    if (!isRevive) PerformOtherActoins();
}

void ChallengeController::TryAddBlock() {
    BlockSpawner* walls = blockSpawner.Get();
    Spawner* s = spawner.Get();
    if (!walls || !s) return;
    // A reference, not a copy: codes filled in below stay in the registry for later readers in the
    // same run.
    std::vector<int>& codes = Reg::Get().CurrentStageDifficulties;
    if (codes.empty()) {
        // A scene opened without a run begun by the navigator.
        Log::Warning("ChallengeController: no stage codes; dealing stage " +
                     std::to_string(currentStage));
        codes = BlockSpawner::GetStageDifficulity(currentStage);
    }
    // Only the first code is dealt and it is not removed from the list. Spawn may return nothing,
    // in which case no walls are added. New blocks are appended to those already in blockObjects.
    if (auto blocks = walls->Spawn(codes.front(), s->InLeft))
        for (GameObject* block : *blocks) blockObjects.emplace_back(block);
}

void ChallengeController::PerformOtherActoins() {
    if (!AppInterstialAd::isAdLoaded(kInterstitial)) AppInterstialAd::LoadAd(kInterstitial);
    // Asks again whether the ad is loaded, because the load requested just above may still be
    // under way. In that case no ad is shown at this start, but the load can serve a later one.
    if (UserStrategy::IsShowChallengeInterstialAd() && AppInterstialAd::isAdLoaded(kInterstitial))
        Timer::Schedule(
            0.5f,
            [] {
                // The retry count restarts from zero with each ad shown here, and the next ad is
                // requested at once. The half-second timer is scheduled with the controller as its
                // owner.
                AppInterstialAd::ShowAd(kInterstitial);
                GameRecord::ChallengeRetryCount = 0;
                AppInterstialAd::LoadAd(kInterstitial);
            },
            this);
    for (AppHintRewardAd* video :
         {&AppHintRewardAd::ChallengeContinue2(), &AppHintRewardAd::ChallengeReward()})
        if (!video->IsLoaded()) video->LoadAd();
    OnHandledFromNotification();
}

void ChallengeController::OnHandledFromNotification() {
    // A stickman-notification launch is handled once, by the first play page it reaches.
    Reg& reg = Reg::Get();
    if (reg.isFromStickManNotify || !PlatformUtils::IsFromStickManNotify()) return;
    SceneNavigator::mIsChallenge = false;
    reg.isFromStickManNotify = true;
}

// Reports at most one tap per step and leaves screenPoint untouched when it returns false. The
// last set holds the current frame's touches; the sets before it come from earlier frames that no
// step has seen yet.
bool ChallengeController::TakeTap(Vec2& screenPoint) {
    bool tapped = false;
    auto sets = latch_.TakeForStep();
    for (size_t i = 0; i < sets.size(); ++i) {
        // The frame's own touches reach every step of the frame: only the first takes its tap.
        bool current = i + 1 == sets.size();
        // When frame 40 runs two physics steps, the first takes the tap and stores 40 in
        // tapFrame_, and the second skips that set. Without this, one touch would count as two
        // taps.
        if (current && tapFrame_ == Time::frameCount()) continue;
        for (const Touch& t : sets[i])
            if (t.phase == TouchPhase::Began && !tapped) {
                tapped = true;
                screenPoint = t.position;
                // Marked only when the tap came from the current frame. If an older set supplied
                // it, the current frame's own tap stays available to the next step.
                if (current) tapFrame_ = Time::frameCount();
            }
    }
    return tapped;
}

void ChallengeController::Update() {
    BasePageController::Update();
    // Closes the frame for the latch, so a touch in a frame without a physics step can still reach
    // the next step through TakeTap.
    latch_.EndOfFrame();
}

void ChallengeController::FixedUpdate() {
    if (!isPlaying || isPaused) {
        // Empties the latch and drops the result, so that a tap made while paused does not become
        // a jump when play resumes.
        latch_.TakeForStep();
        return;
    }
    ChallengeBall* b = ball.Get();
    Rigidbody2D* body = b ? b->MyRigidBody.Get() : nullptr;
    if (!body) return;
    Vec2 v = body->velocity();
    ballPosition = b->transform().position();

    Vec2 screenPoint;
    // TakeTap stands first in the condition so that the tap is used up even after a timeout.
    if (TakeTap(screenPoint) && !isTimeout) {
        Camera* camera = Camera::main();
        Vec3 world = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                            : Vec3{screenPoint.x, screenPoint.y, 0};
        // The nav bar test works on world points, so the tap is converted here and back to pixels
        // there. With no camera the raw pixels are passed on, and the test then answers false.
        world.z = 0;
        if (!IsPointInsideNavBar(world)) {
            // The first tap outside the bar starts the run: the guide goes for good, its reference
            // is cleared, and the body is woken so that it can move.
            if (!isStarted) {
                isStarted = true;
                if (ChallengeHUD* h = hud.Get())
                    if (GameObject* guide = h->guideObject.Get()) {
                        Destroy(guide);
                        h->guideObject.Reset();
                    }
                body->WakeUp();
            }
            // A tap during a running jump changes nothing, since both flags are already set and
            // ballMoveTimer is not reset. The jump is neither lengthened nor restarted.
            isBallTowardsUp = true;
            isBallMoving = true;
        }
    }
    if (!isStarted) return;

    Spawner* s = spawner.Get();
    // Read afresh in every step, so a jump turns at once when InLeft changes. Without a spawner
    // the ball goes right.
    float sx = s && s->InLeft ? -kSideSpeed : kSideSpeed;
    // The v read above is the velocity before this step's change, so WrapAround gets the new side
    // speed whenever one is set below.
    float horizontal = v.x;
    // The upward speed is held while the timer is at most 0.1. With a step of 0.03 s, for example,
    // the timer reads 0, 0.03, 0.06 and 0.09 in four steps that set it; the fifth finds 0.12 and
    // ends the jump.
    if (ballMoveTimer <= kJumpSeconds && isBallTowardsUp) {
        ballMoveTimer += Time::fixedDeltaTime();
        body->SetVelocity({sx, kJumpSpeed});
        horizontal = sx;
    } else if (isBallMoving) {
        // Runs once as the jump ends: the side speed is set a last time while the vertical speed
        // is left to physics. Clearing the timer below readies the next jump.
        if (isBallTowardsUp) {
            isBallTowardsUp = false;
            body->SetVelocity({sx, v.y});
            horizontal = sx;
        }
        ballMoveTimer = 0;
    }
    WrapAround(horizontal);
}

// Expects a live ball and body, which FixedUpdate has checked before calling.
void ChallengeController::WrapAround(float horizontal) {
    ChallengeBall* b = ball.Get();
    Rigidbody2D* body = b->MyRigidBody.Get();
    CircleCollider2D* collider = b->MyCollider.Get();
    // Adding the radius lets the ball leave the view completely before it reappears. With a
    // ScreenSize.x of 5.4 and a radius of 0.4, the edge is at 5.8.
    float e = Reg::Get().ScreenSize.x + (collider ? collider->radius() : 0);
    float x;
    // The direction test stops the ball from bouncing between edges. At x = -5.9 moving left it
    // goes to 5.8; still moving left there, it meets neither condition and flies on inward.
    if (ballPosition.x < -e && horizontal < 0)
        x = e;
    else if (ballPosition.x > e && horizontal > 0)
        x = -e;
    else
        return;
    TrailRenderer* trail = nullptr;
    for (Transform* child : b->transform().children())
        if (child->gameObject()->name().starts_with("BallEffect_")) {
            if (GameObject* t = child->gameObject()->FindChild("Trail"))
                trail = t->GetComponent<TrailRenderer>();
            break;
        }
    float trailTime = trail ? trail->time : 0;
    // With its time at zero the trail leaves no streak across the screen when the ball jumps to
    // the other edge. The old time comes back 0.1 s later.
    if (trail) trail->time = 0;
    // A teleport: a move by velocity would sweep across the screen into the walls.
    body->SetPosition({x, ballPosition.y});
    if (trail) {
        // Held weakly because a skin change can replace the effect, and its trail, before the
        // timer fires.
        Weak<TrailRenderer> kept(trail);
        Timer::Schedule(
            0.1f,
            [kept, trailTime] {
                if (TrailRenderer* t = kept.Get()) t->time = trailTime;
            },
            this);
    }
}

}  // namespace bm
