#pragma once
// Static navigation between scenes and the global mode flags. Every move is dropped while a
// cross-fade runs; a move to a scene that does not exist is logged and leaves the player where
// they are.

#include <functional>
#include <string>
#include <vector>

#include "framework/play_mode.h"

namespace bm {

class SceneNavigator {
public:
    // The level list scrolls to this level.
    static inline int mTargetLevel = 1;
    // Cleared by the level pages when they start; nothing sets it.
    static inline bool mIsRefresh = false;
    // The last navigation went forward.
    static inline bool mIsForward = false;
    // The level being reloaded shows its hint at once.
    static inline bool mShowHint = false;
    // Play is in challenge mode: levels come from the challenge catalogue.
    static inline bool& mIsChallenge = PlayMode::challenge;
    // Revive point of a reloaded challenge level; -1 for a fresh start.
    static inline int mChallengeRebornIndex = -1;

    // Each move returns whether it started a scene change (false during a cross-fade or for a
    // scene that does not exist).

    // Opens a level by its order (1 when outside the catalogue) and stores it as the current one.
    static bool GotoLevel(int level, bool animated);
    // Reloads a level without changing the current one.
    static bool RefreshLevel(int level, bool refreshWithShowHint);
    // Stores targetLevel as the current level, then opens the list with the cross-fade.
    static bool GotoLevelList(bool forward, int targetLevel);
    static bool GotoLevelList(bool forward, int targetLevel, bool isAnim);
    static bool GotoChapterList(bool forward);
    static bool GotoChapterList(bool forward, bool isAinm);
    static bool GotoSettings(bool forward);
    static bool GoHome();
    static bool GotoChanllengeList(bool forward, bool animated);
    static bool StartChallenge(int challengeId, bool animated);
    static bool ReStartChallenge(bool animated);
    static bool GotoChallenge(bool animated);
    static bool RefreshChallenge(int levelId, int rebornIndex, bool animated);
    // The back map, by the active scene.
    static bool GoBack();

    // The scene of a level's real id.
    static std::string LevelSceneName(int realId) { return "Level" + std::to_string(realId); }
    // The home scene the player is sent to: the one the pacing rules name, or "Home" while the
    // stage home has no scene (logged when log is set).
    static std::string HomeSceneName(bool log = false);

    // Back to the flags of a new process (tests).
    static void ResetForTests();

    // Deals a stage's difficulty codes when a challenge run begins. The challenge mode installs
    // its dealer at start-up; until then a run begins with none dealt.
    static void SetStageDealer(std::function<std::vector<int>(int stage)> dealer);

private:
    // To the scene with the cross-fade or at once; false when nothing was started.
    static bool Load(const std::string& sceneName, bool animated);
};

}  // namespace bm
