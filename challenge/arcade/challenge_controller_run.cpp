// The arcade run's rules: a hit's points, coins and streak, the side flip and the stage's walls,
// the countdown's end with the floor rule, game over, revive and restart.
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "challenge/arcade/challenge_ball.h"
#include "challenge/arcade/challenge_controller.h"
#include "challenge/arcade/challenge_hud.h"
#include "challenge/arcade/spawner.h"
#include "challenge/arcade/timer_progress.h"
#include "challenge/block_spawner.h"
#include "challenge/infinite_challenge_clear_dialog_context.h"
#include "data/ball_manager.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "level/analytics_text.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"

namespace bm {

// Only a pole hit grows with the streak: at streak 0 it gives 3, at streak 2 it gives 3 + 3 * 2 =
// 9. Head stays at 2, and Body and None both fall to the default of 1.
int ChallengeController::PointsOf(Obstacle::Part part, int streak) {
    switch (part) {
        case Obstacle::Part::Head:
            return 2;
        case Obstacle::Part::PolePoint:
            return 3 + 3 * streak;
        default:
            return 1;
    }
}

// Settles one hit in a fixed order: score, blocks, countdown, stage, then the next side and
// target. The points use the streak as it stands on entry, so they are worked out before
// UpdateScore is called.
void ChallengeController::OnObstacleTouched(const AppEvent<ChallengeItem*, Obstacle::Part>& evt) {
    SoundHelper::HitGuy();
    // A hit made after the time ran out but before landing clears the flag, so the next floor
    // touch does not end the run in OnBallTouchPlatformer.
    isTimeout = false;
    int points = PointsOf(evt.second(), prefectContinuousCount);
    GameRecord::AddScore(points);
    UpdateScore(points, true);

    // The blocks are held weakly, so one that has already gone gives null and is skipped.
    for (auto& block : blockObjects)
        if (GameObject* o = block.Get()) Destroy(o);
    blockObjects.clear();

    // However short the calculated time gets, the target's time does not drop below
    // obstacleMinDuration.
    obstacleDuration = std::max(CalculateObstacleAliveTime(), obstacleMinDuration);
    InitCountdown();

    Reg& reg = Reg::Get();
    // The stage is saved before HitHead goes up, so the comparison further down can tell whether
    // this hit opened a new stage.
    int oldStage = currentStage;
    ++reg.HitHead;
    currentStage = Reg::CalculateStage(reg.HitHead);

    ChallengeBall* b = ball.Get();
    // Without a ball the coins start from the world origin.
    Vec3 from = b ? b->transform().position() : Vec3{0, 0, 0};
    AddCoinsAnimation::AddCoins(points, from, false);

    Spawner* s = spawner.Get();
    // The side flips at once, while the next target spawns later from the Hide callback and reads
    // the new side then.
    if (s) s->TurnReverseDirection();
    std::vector<int>& codes = reg.CurrentStageDifficulties;
    // codes refers to the list inside Reg, so both branches change the shared one. A hit within
    // the stage uses up the front code; a new stage or an empty list loads the stage's codes
    // afresh. With one code left, a hit in the same stage empties the list, and the next hit that
    // finds it empty reloads it.
    if (currentStage == oldStage && !codes.empty())
        codes.erase(codes.begin());
    else
        codes = BlockSpawner::GetStageDifficulity(currentStage);
    TryAddBlock();

    if (ChallengeItem* item = evt.first()) {
        // The callback runs about half a second later, when the controller may be gone, so it
        // holds a weak handle and gives up on null.
        Weak<ChallengeController> self(this);
        item->Hide([self] {
            ChallengeController* c = self.Get();
            if (!c) return;
            // The next target and its clock start together, so the pause while the old target
            // waits to leave costs the player no time.
            if (Spawner* next = c->spawner.Get()) next->Next();
            if (Reg::Get().HitHead > 0)
                if (ChallengeHUD* h = c->hud.Get())
                    if (TimerProgress* timer = h->timerProgress.Get()) timer->Play();
        });
    }
}

// Three points is the cheapest pole hit, so any head or body hit (2 or 1) ends the streak, clears
// the status text and restores the ball's effect. Pole hits in a row score 3, 6 and 9 through
// PointsOf, and the third sets the ball on fire.
void ChallengeController::StreakStep(int points) {
    ChallengeHUD* h = hud.Get();
    Text* status = h ? h->scoreStatusText.Get() : nullptr;
    if (points < 3) {
        if (status) status->text.clear();
        prefectContinuousCount = 0;
        ResetBallEffect();
        return;
    }
    ++prefectContinuousCount;
    if (status)
        status->text = prefectContinuousCount == 1
                           ? "Perfect"
                           : "Perfect x " + std::to_string(prefectContinuousCount);
    // The fire is set only when the count reaches exactly 3, so later hits do not apply it again,
    // while the haptic feedback repeats from the third hit on.
    if (prefectContinuousCount == 3) SetBallOnFire();
    if (prefectContinuousCount >= 3) PlatformUtils::performHapticFeedback();
}

void ChallengeController::SetBallOnFire() {
    ChallengeBall* b = ball.Get();
    if (!b) return;
    // A ball whose own type is already purple fire gets the other fire, so the streak still shows
    // as a change.
    BallType fire = BallManager::Instance().CurrentBallType() == BallType::Ball_Fire_Purple
                        ? BallType::Ball_Fire
                        : BallType::Ball_Fire_Purple;
    BallManager::SetBallEffect(b->gameObject(), fire);
}

void ChallengeController::ResetBallEffect() {
    if (ChallengeBall* b = ball.Get()) BallManager::Instance().SetupBallEffect(b->gameObject());
}

// Running out of time ends the run only if the ball is on the floor. In the air it just sets
// isTimeout, and the landing ends the run in OnBallTouchPlatformer. The flag also makes repeated
// reports of 0 harmless.
void ChallengeController::OnTimeChanged(float remaining) {
    if (remaining > 0 || isTimeout) return;
    isTimeout = true;
    if (isOnFloor) GameOver(false);
}

void ChallengeController::OnBallTouchPlatformer(const AppEvent<bool>& evt) {
    // Leaving the floor arrives here as false; it must be stored too, or a later timeout would
    // take a ball in the air for a landed one.
    isOnFloor = evt.data();
    if (isOnFloor && isTimeout) GameOver(false);
}

void ChallengeController::OnGameOver(const AppEvent<bool>& evt) {
    GameOver(evt.data());
}

void ChallengeController::GameOver(bool win) {
    // The timeout, the landing and the game over event can all lead here, so the freeze flag lets
    // the first call through and keeps a try from being charged twice.
    if (_isFreeze) return;
    isWin = win;
    _isFreeze = true;
    isPlaying = false;
    if (ChallengeBall* b = ball.Get())
        if (Rigidbody2D* body = b->MyRigidBody.Get()) body->Sleep();
    GameRecord::ChangeRemainingCount(challengeId, -1);
    if (ChallengeHUD* h = hud.Get())
        if (TimerProgress* timer = h->timerProgress.Get()) timer->Pause();
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    UserBehaviour::Instance().RecoredChallengeFailInCurrentChapter(
        challengeId, challenges ? challenges->GetCurrentChapter() : 1);

    // The score is read into a local before ResetScore below, since both reports and the maximum
    // need it.
    int score = GameRecord::GetCurScore();
    std::string name = GameRecord::GetLevelName(currentLevel);
    float coins = GameRecord::CoinsVolume();
    PlatformUtils::ReportRealTimeEvent(
        "level_finish", name, std::to_string(score) + "@0@1@0@0@" + FloatText(coins) + "@0@0");
    // An ordered_json keeps the keys in the order they are added; a plain json object would sort
    // them by name.
    nlohmann::ordered_json params;
    params["level_name"] = name;
    params["score"] = score;
    params["retry_times"] = 1;
    params["coin_volume"] = coins;
    FirebaseAnalyticsUtil::SendEvent("lf", params.dump());
    PlatformUtils::performHapticFeedback();

    // With a continue on offer the run is not settled yet: this path returns before the maximum is
    // updated and the score reset, so a revive can carry the score on.
    if (challenges && challenges->IsShowContinue()) {
        ShowContinueDialog();
        return;
    }
    GameRecord::UpdateMaxScore(challengeId, score);
    GameRecord::ResetScore();
    SceneNavigator::GotoChanllengeList(true, true);
}

// The HUD's score text is emptied first, because the dialog is given the score itself, along with
// the stored maximum.
void ChallengeController::ShowContinueDialog() {
    if (ChallengeHUD* h = hud.Get())
        if (Text* score = h->scoreText.Get()) score->text.clear();
    DialogUtil::ShowDialogWithContext(
        "InfiniteChallengeClearDialog",
        InfiniteChallengeClearDialogContext(challengeId, GameRecord::GetCurScore(),
                                            GameRecord::GetMaxScore(challengeId)));
}

void ChallengeController::OnChallengeRevived(const AppEvent<>&) {
    // Raised before the scene is refreshed. Unlike RestartLevel, this path does not reset the
    // score.
    Reg::Get().HitHeadOffsetForTimeCalc += 3;
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    SceneNavigator::RefreshChallenge(challenges ? challenges->currentLevelId : 0, -1, true);
    UserStrategy::RecordChallengeRetryTimes();
}

void ChallengeController::OnRestartGame(const AppEvent<>&) {
    RestartLevel();
}

// Shared by the restart event and the button. The score is reset before the challenge starts
// again, so the new run does not inherit it.
void ChallengeController::RestartLevel() {
    GameRecord::ResetScore();
    SceneNavigator::ReStartChallenge(true);
    UserStrategy::RecordChallengeRetryTimes();
}

void ChallengeController::OnRestartClicked() {
    // After game over the button does nothing; the restart event has no such check, so it can
    // still restart a frozen run.
    if (_isFreeze) return;
    UserBehaviour::Instance().RecordUnfinishedLevel(currentLevel, -1);
    RestartLevel();
}

}  // namespace bm
