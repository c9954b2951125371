#include "framework/navigation/scene_navigator.h"

#include "data/game_record.h"
#include "engine/core/world.h"

namespace bm {

void SceneNavigator::GotoLevel(int level, bool /*animated*/) {
    mIsForward = true;
    if (level < 1 || level > GameRecord::MaxLevelCount()) level = 1;
    GameRecord::SetCurrentLevel(level);
    GameRecord::Save();
    World::Get().LoadScene(LevelSceneName(GameRecord::GetRealLevelId(level)));
}

void SceneNavigator::RefreshLevel(int level, bool refreshWithShowHint) {
    mIsForward = true;
    mShowHint = refreshWithShowHint;
    World::Get().LoadScene(LevelSceneName(GameRecord::GetRealLevelId(level)));
}

void SceneNavigator::RefreshChallenge(int levelId, int rebornIndex, bool /*animated*/) {
    mIsChallenge = true;
    mChallengeRebornIndex = rebornIndex;
    mIsForward = true;
    World::Get().LoadScene(LevelSceneName(levelId));
}

void SceneNavigator::ResetForTests() {
    mTargetLevel = 1;
    mIsRefresh = mIsForward = mShowHint = mIsChallenge = false;
    mChallengeRebornIndex = -1;
}

}  // namespace bm
