// Restarts (always a reload of the level scene), moving to another level and clearing the level.
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/timer.h"
#include "level/game_controller.h"

namespace bm {
namespace {
// The delay before the scene reloads once Restart has asked for an interstitial.
constexpr float kReloadAfterInterstitial = 0.5f;
}

void GameController::Reload() {
    SceneNavigator::RefreshLevel(currentLevel, hasShownHint());
}

// Reloads at once, or shows an interstitial first and reloads from a timer. While _isFreeze is set
// the call does nothing.
void GameController::Restart() {
    if (_isFreeze) return;
    if (UserStrategy::IsShowInterstialAdWhenRetry() && IsShowInterstitialAd() &&
        !isShowFloatSuperBundle) {
        DoShowInterstitialAd();
        // Set before the timer is scheduled, so a second tap during the wait returns at the top
        // and cannot queue another reload.
        _isFreeze = true;
        Timer::Schedule(
            kReloadAfterInterstitial, [this] { Reload(); }, this);
        return;
    }
    Reload();
}

// A challenge reloads through RefreshChallenge and returns early, skipping the recording cancel
// and the failure count below. Without a ChallengeInfos instance the level id passed is 0.
void GameController::RestartLevel() {
    if (SceneNavigator::mIsChallenge) {
        ChallengeInfos* challenges = ChallengeInfos::Instance();
        SceneNavigator::RefreshChallenge(challenges ? challenges->currentLevelId : 0,
                                         lastChallengeRebornIndex, true);
        UserStrategy::RecordChallengeRetryTimes();
        return;
    }
    // Must come before Restart, which may reload the scene straight away.
    CancleRecord();
    Restart();
    UserStrategy::RecordCurLevelFailureTimes(true);
}

// The unfinished attempt is recorded first, while inkUsed still holds this attempt's ink.
void GameController::OnRestartGame(const AppEvent<>&) {
    UserBehaviour::Instance().RecordUnfinishedLevel(currentLevel, inkUsed);
    if (InChallengeLevel())
        SpendChallengeTry();
    else
        RestartLevel();
}

void GameController::GotoLevel(int level) {
    SceneNavigator::GotoLevel(level, true);
}

// Destroys the children of "Level" but keeps the object itself. The loop walks a copy of the child
// list, so destroying a child cannot disturb the iteration.
void GameController::ClearLevelObjects() {
    if (GameObject* level = GameObject::Find("Level"))
        for (Transform* child : std::vector<Transform*>(level->transform().children()))
            Destroy(child->gameObject());
    EraseLines();
}

void GameController::EraseLines() {
    for (GameObject* line : GameObject::FindGameObjectsWithTag("Line")) Destroy(line);
}

void GameController::EraseLines(const AppEvent<GameObject*>&) {
    EraseLines();
}

}  // namespace bm
