#pragma once
// The arcade run's page controller: taps make the ball jump toward the side the current target
// came from, the ball wraps around the screen edges, hits score points and coins and build the
// "Perfect" streak, the stage's walls are re-dealt as the hits climb, and the countdown or a
// danger ends the run with the revive dialog or the way back to the challenge list. The run
// state lives in the registry, so a revive's scene reload goes on with the same run.

#include <memory>
#include <string>
#include <vector>

#include "challenge/arcade/challenge_item.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"
#include "framework/navigation/base_page_controller.h"
#include "level/touch_latch.h"

namespace bm {

class BlockSpawner;
class ChallengeBall;
class ChallengeHUD;
class GameObject;
class Sequence;
class Spawner;
class UiImage;

class ChallengeController : public BasePageController {
public:
    static constexpr float obstacleMinDuration = 3.0f;

    // The scene's controller; null once it is destroyed.
    static ChallengeController* Instance() { return instance_.Get(); }

    std::string backgroundPrefab;
    Weak<ChallengeHUD> hud;
    Weak<Spawner> spawner;
    Weak<BlockSpawner> blockSpawner;
    std::vector<Weak<GameObject>> blockObjects;
    std::shared_ptr<Sequence> shopBtnSeq;
    int challengeId = 0;
    int currentLevel = 0;
    bool isWin = false;
    bool _isFreeze = false;
    bool isPlaying = false;
    bool isPaused = false;
    bool isRevive = false;
    Vec3 ballPosition;
    int navBarHeight = -1;
    Weak<ChallengeBall> ball;
    bool isStarted = false;
    bool isBallTowardsUp = false;
    bool isBallMoving = false;
    float ballMoveTimer = 0;
    float obstacleDuration = 0;
    int currentStage = 1;
    int prefectContinuousCount = 0;
    bool isTimeout = false;
    bool isOnFloor = false;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // Points of a hit on a zone, given the streak before it.
    static int PointsOf(Obstacle::Part part, int streak);

    // The run.
    void OnObstacleTouched(const AppEvent<ChallengeItem*, Obstacle::Part>& evt);
    void OnBallTouchPlatformer(const AppEvent<bool>& evt);
    void OnTimeChanged(float remaining);
    void OnGameOver(const AppEvent<bool>& evt);
    void GameOver(bool win);
    void OnChallengeRevived(const AppEvent<>& evt);
    void OnRestartGame(const AppEvent<>& evt);
    void RestartLevel();
    void OnRestartClicked();
    void SetBallOnFire();
    void ResetBallEffect();

    // The HUD side.
    float CalculateObstacleAliveTime() const;
    void UpdateScore(int points, bool updateStreak);
    bool IsPointInsideNavBar(Vec3 worldPoint);
    void OnUpdateBall();
    void ShowShopSkinAnim();
    void StopShopSkinAnim();
    bool HandleBackEvent() override;
    void OnPauseClicked();
    void OnSpinButtonClick();

private:
    void FindSceneParts();
    void TryAddBlock();
    void InitCountdown();
    void SetUpHud();
    // The shop's red dot and the three buttons.
    void BindHud();
    void PerformOtherActoins();
    void OnHandledFromNotification();
    // Taps of this step: true when a finger went down since the last step saw one.
    bool TakeTap(Vec2& screenPoint);
    void Jump();
    void WrapAround(float horizontalSpeed);
    void StreakStep(int points);
    void ShowContinueDialog();

    static inline Weak<ChallengeController> instance_;
    TouchLatch latch_;
    long tapFrame_ = -1;
};

}  // namespace bm
