/*
 * Turns a requested move into mode flags, stored progress and a scene load. Public moves first
 * give up if a cross-fade is running, then set the flags the next scene reads, and end in Load,
 * which checks the scene and picks the cross-fade or a plain load. The flags are static and
 * outlive the scenes, so a move that leaves one alone passes on the value of the move before.
 */
#include "framework/navigation/scene_navigator.h"

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"

namespace bm {
namespace {

constexpr const char* kStageHome = "HomeNew";
constexpr const char* kClassicHome = "Home";

bool Busy() {
    return TransitionHelper::IsTransitionAnimating();
}

// A static inside a function is built on first use, so a dealer can be installed at any point of
// start-up.
std::function<std::vector<int>(int stage)>& StageDealer() {
    static std::function<std::vector<int>(int stage)> dealer;
    return dealer;
}

}  // namespace

void SceneNavigator::SetStageDealer(std::function<std::vector<int>(int stage)> dealer) {
    StageDealer() = std::move(dealer);
}

bool SceneNavigator::Load(const std::string& sceneName, bool animated) {
    World& world = World::Get();
    if (!world.SceneExists(sceneName)) {
        // Unguarded, this would leave the player behind a black overlay that takes no input.
        Log::Error("scene not found: " + sceneName + "; staying on " + world.activeSceneName());
        return false;
    }
    if (animated) {
        if (TransitionHelper* helper = TransitionHelper::instance()) {
            // The helper loads the scene later, so true means the change has begun, not that the
            // scene is active. mIsForward must be set before Load, since it is handed over here.
            helper->DoTransition(sceneName, mIsForward);
            return true;
        }
        Log::Warning("no transition helper; loading " + sceneName + " without the cross-fade");
    }
    world.LoadScene(sceneName);
    return true;
}

std::string SceneNavigator::HomeSceneName(bool log) {
    std::string name = UserStrategy::GetHomeSceneName();
    // Only the stage home has a fallback; another name is returned unchecked and left to Load.
    if (name == kStageHome && !World::Get().SceneExists(name)) {
        if (log) Log::Info("home scene HomeNew does not exist yet; going to Home");
        return kClassicHome;
    }
    return name;
}

bool SceneNavigator::GotoLevel(int level, bool animated) {
    if (Busy()) return false;
    mIsForward = true;
    if (level < 1 || level > GameRecord::MaxLevelCount()) level = 1;
    GameRecord::SetCurrentLevel(level);
    // Saved before the load, so the choice is already stored when the scene changes.
    GameRecord::Save();
    return Load(LevelSceneName(GameRecord::GetRealLevelId(level)), animated);
}

bool SceneNavigator::RefreshLevel(int level, bool refreshWithShowHint) {
    if (Busy()) return false;
    mIsForward = true;
    mShowHint = refreshWithShowHint;
    // The level's order is mapped to its real id as in GotoLevel, but without the range check.
    return Load(LevelSceneName(GameRecord::GetRealLevelId(level)), true);
}

bool SceneNavigator::GotoLevelList(bool forward, int targetLevel) {
    // Checked here as well as in the overload below, so that a dropped move doesn't change the
    // current level.
    if (Busy()) return false;
    GameRecord::SetCurrentLevel(targetLevel);
    return GotoLevelList(forward, targetLevel, true);
}

bool SceneNavigator::GotoLevelList(bool forward, int targetLevel, bool isAnim) {
    if (Busy()) return false;
    mIsForward = forward;
    mTargetLevel = targetLevel;
    // The plain level list ends challenge mode; the chapter list, settings and home leave the flag
    // as it is.
    mIsChallenge = false;
    return Load("LevelList", isAnim);
}

bool SceneNavigator::GotoChapterList(bool forward) {
    return GotoChapterList(forward, true);
}

bool SceneNavigator::GotoChapterList(bool forward, bool isAinm) {
    if (Busy()) return false;
    mIsForward = forward;
    return Load("ChapterList", isAinm);
}

// The direction is ignored, so mIsForward keeps the value of the previous move.
bool SceneNavigator::GotoSettings(bool /*forward*/) {
    if (Busy()) return false;
    return Load("Settings", true);
}

bool SceneNavigator::GoHome() {
    if (Busy()) return false;
    mIsForward = false;
    return Load(HomeSceneName(true), true);
}

bool SceneNavigator::GotoChanllengeList(bool forward, bool animated) {
    if (Busy()) return false;
    mIsChallenge = true;
    mIsForward = forward;
    return Load("ChallengeList", animated);
}

bool SceneNavigator::StartChallenge(int challengeId, bool animated) {
    if (Busy()) return false;
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    if (!challenges) {
        Log::Error("no challenge catalogue; challenge " + std::to_string(challengeId) +
                   " not started");
        return false;
    }
    // The reset and the start come before GotoChallenge, which takes its scene from the
    // catalogue's currentLevelId. The busy check above keeps a dropped tap from resetting the
    // count.
    GameRecord::ResetRemainingCount(challengeId);
    challenges->StartChallenge(challengeId);
    return GotoChallenge(animated);
}

bool SceneNavigator::ReStartChallenge(bool animated) {
    if (Busy()) return false;
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    if (!challenges) {
        Log::Error("no challenge catalogue; nothing to restart");
        return false;
    }
    challenges->Restart();
    return GotoChallenge(animated);
}

bool SceneNavigator::GotoChallenge(bool animated) {
    if (Busy()) return false;
    Reg& reg = Reg::Get();
    reg.HitHead = 0;
    reg.HitHeadOffsetForTimeCalc = 0;
    int stage = Reg::CalculateStage(-1);
    // Calling an empty std::function throws, so the dealer is tested first.
    reg.CurrentStageDifficulties = StageDealer() ? StageDealer()(stage) : std::vector<int>{};
    mIsChallenge = true;
    mIsForward = true;
    mChallengeRebornIndex = -1;
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    return Load(LevelSceneName(challenges ? challenges->currentLevelId : 0), animated);
}

// Takes the real level id directly and leaves the hit counters and dealt difficulties alone, so a
// revived run continues.
bool SceneNavigator::RefreshChallenge(int levelId, int rebornIndex, bool animated) {
    if (Busy()) return false;
    mIsChallenge = true;
    mChallengeRebornIndex = rebornIndex;
    mIsForward = true;
    return Load(LevelSceneName(levelId), animated);
}

bool SceneNavigator::GoBack() {
    if (Busy()) return false;
    mIsForward = false;
    const std::string& scene = World::Get().activeSceneName();
    // In challenge mode the level list leads home, past the chapters.
    if (scene == "LevelList") return mIsChallenge ? GoHome() : GotoChapterList(false, true);
    if (scene == "ChapterList" || scene == "Settings") return GoHome();
    // Every other scene counts as a level. From level 7 this opens the list aimed at 7, or goes
    // home in a challenge.
    Reg::Get().videoRecordStatus = false;
    return mIsChallenge ? GoHome() : GotoLevelList(false, GameRecord::CurrentLevel());
}

void SceneNavigator::ResetForTests() {
    mTargetLevel = 1;
    // mIsChallenge is a reference to PlayMode::challenge, so that flag is cleared too. An
    // installed stage dealer stays.
    mIsRefresh = mIsForward = mShowHint = mIsChallenge = false;
    mChallengeRebornIndex = -1;
}

}  // namespace bm
