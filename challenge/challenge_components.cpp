#include "challenge/challenge_components.h"

#include "challenge/block_spawner.h"
#include "framework/navigation/scene_navigator.h"

namespace bm {

void RegisterChallengeComponents() {
    SceneNavigator::SetStageDealer(&BlockSpawner::GetStageDifficulity);
}

}  // namespace bm
