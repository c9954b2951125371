/*
 * Prepares the game data in Awake, then picks the first scene in Start. HandeleNotification checks
 * the launch sources in a fixed order and the first match decides the route. When it returns
 * false, Start falls back to the home scene, so false covers both no notification and a route that
 * could not be opened.
 */
#include "framework/startup/splash_controller.h"

#include "data/game_data_startup.h"
#include "data/game_record.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {

void SplashController::Awake() {
    // The progress store, the challenge catalogue, the star file, the reports to the Android
    // side and the launch count, once per process.
    GameDataStartup::Run();
}

void SplashController::Start() {
    Input::SetMultiTouchEnabled(false);
    if (!HandeleNotification()) LoadHome();
}

bool SplashController::LoadHome() {
    std::string home = SceneNavigator::HomeSceneName(true);
    // Checked first so that a missing scene ends in a log line and a false result instead of a
    // load request.
    if (!World::Get().SceneExists(home)) {
        Log::Error("home scene " + home + " not found");
        return false;
    }
    World::Get().LoadScene(home);
    return true;
}

bool SplashController::HandeleNotification() {
    // The Reg flags are only read here. A source whose flag is already set is passed over, and the
    // next one is tried.
    Reg& reg = Reg::Get();
    auto toLevelList = [](int order) { return SceneNavigator::GotoLevelList(true, order, false); };
    if (!reg.isFromHintNotify && PlatformUtils::IsFromHintVideoNotify())
        return toLevelList(GameRecord::MaxPassedLevel() + 1);
    if (!reg.isFromStickManNotify && PlatformUtils::IsFromStickManNotify())
        return toLevelList(GameRecord::MaxPassedLevel() + 1);
    if (!reg.isFromSuperBundleNotify && PlatformUtils::IsFromSuperBundleNotify()) return LoadHome();
    if (!reg.isFromChallengeNotify && PlatformUtils::IsFromChallengeNotify()) {
        // The mode is switched on before the challenge list is requested, so the old value is kept
        // to put back if that request fails.
        bool wasChallenge = SceneNavigator::mIsChallenge;
        SceneNavigator::mIsChallenge = true;
        if (!SceneNavigator::GotoChanllengeList(false, true)) {
            // Not routed: the home page must not open in challenge mode.
            SceneNavigator::mIsChallenge = wasChallenge;
            return false;
        }
        PlatformUtils::ReportEvent("ch_entry", "notify",
                                   GameRecord::GetLevelName(GameRecord::CurrentLevel()));
        return true;
    }
    if (!reg.isFromVideoCommentNotify && PlatformUtils::IsFromVideoLikeNotify()) {
        int levelId = PlatformUtils::GetVideoLikeNotifyDisplayLevel();
        // Level 0 stands for no particular level, so the player goes home. Other values are ids
        // and must be turned into an order before the level list can use them.
        if (levelId == 0) return LoadHome();
        return toLevelList(GameRecord::GetOrderById(levelId));
    }
    if (!reg.isFromRewardNotify && PlatformUtils::IsFromRewardNotify()) return LoadHome();
    return false;
}

}  // namespace bm
