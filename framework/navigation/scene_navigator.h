#pragma once
// Static navigation between scenes and the global mode flags. The level moves (open a level,
// reload it, reload a challenge level) load their scene between frames; the cross-fade that
// covers them, the other screens and the back map come with the transition helper.

#include <string>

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
    static inline bool mIsChallenge = false;
    // Revive point of a reloaded challenge level; -1 for a fresh start.
    static inline int mChallengeRebornIndex = -1;

    // Opens a level by its order (1 when outside the catalogue) and stores it as the current one.
    static void GotoLevel(int level, bool animated);
    // Reloads a level without changing the current one.
    static void RefreshLevel(int level, bool refreshWithShowHint);
    static void RefreshChallenge(int levelId, int rebornIndex, bool animated);

    // The scene of a level's real id.
    static std::string LevelSceneName(int realId) { return "Level" + std::to_string(realId); }

    // Back to the flags of a new process (tests).
    static void ResetForTests();
};

}  // namespace bm
