/*
 * Connects the stored game data to the platform and framework layers through function hooks, so
 * those layers need not depend on it. RegisterDataComponents supplies the component types and the
 * sound and language hooks; Run supplies the platform hooks, loads the record and then runs the
 * installed steps.
 */
#include "data/game_data_startup.h"

#include "data/activity_log.h"
#include "data/ball_effect_container.h"
#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_options.h"
#include "data/game_record.h"
#include "data/ink_color_manager.h"
#include "data/pref_keys.h"
#include "data/scene_skin_observers.h"
#include "data/screenshot_size.h"
#include "data/user_strategy.h"
#include "engine/template/component_registry.h"
#include "framework/localization/language_manager.h"
#include "framework/sound/sound_helper.h"
#include "platform/data_sync_monitor.h"
#include "platform/platform_utils.h"
#include "platform/video_controller.h"

namespace bm {

void GameDataStartup::Run() {
    if (done_) return;
    // Set before the work begins, so a nested call to Run returns at once.
    done_ = true;
    // The Android side names levels as the store does.
    PlatformUtils::SetLevelNaming(
        {&GameRecord::GetLevelName, &GameRecord::GetDisplayLevel, &GameRecord::GetRealLevelId});
    // What the platform services need of the game data, without depending on it.
    PlatformUtils::SetPurchaseVerification(&ConfigController::GetVerifyIAPEnabled);
    VideoController::SetRewardCounter(&CPlayerPrefs::AddRewardTimes);
    DataSyncMonitor::SetRecordSource(&GameRecord::GetRecordString);
    // Comes after the hooks, so that calls to the Android side during loading already find them.
    GameRecord::Initialize();
    // The map gives the steps in name order, not in order of installation, and empty ones are
    // skipped.
    for (auto& [name, step] : Steps())
        if (step) step();
}

// Installed steps are kept, so the next Run executes them again.
void GameDataStartup::ResetForTests() {
    done_ = false;
    GameRecord::ResetForTests();
    UserStrategy::ResetForTests();
    GameOptions::ResetForTests();
    ConfigController::ClearCache();
    Size::ResetForTests();
    BallManager::ResetForTests();
    InkColorManager::ResetForTests();
    PlatformUtils::SetLevelNaming({});
    PlatformUtils::SetPurchaseVerification({});
    VideoController::SetRewardCounter({});
    DataSyncMonitor::SetRecordSource({});
}

void RegisterDataComponents() {
    ComponentRegistry::Register<ActivityLog>("ActivityLog");
    ComponentRegistry::Register<BallEffectContainer>("BallEffectContainer");
    ComponentRegistry::Register<SceneSkinManager>("SceneSkinManager");
    ComponentRegistry::Register<SceneSkinBgObserver>("SceneSkinBgObserver");
    ComponentRegistry::Register<SceneSkinColorObserver>("SceneSkinColorObserver");

    // The framework sits below the game data; it reads the options and the stored language
    // through these.
    SoundHelper::SetSwitches([] { return GameOptions::Instance().IsSoundOn(); },
                             [] { return GameOptions::Instance().IsMusicOn(); });
    // Called by GameOptions::ToggleMusic with the new state, so playback follows the option.
    GameOptions::SetBackgroundMusicSwitch([](bool on) {
        if (on)
            SoundHelper::StartBackground();
        else
            SoundHelper::StopBackground();
    });
    LanguageManager::SetChoiceStore(
        {[]() -> std::optional<std::string> {
             // A missing key means no choice was made, which differs from a stored text.
             if (!CPlayerPrefs::HasKey(PrefKeys::LanguageOption)) return std::nullopt;
             return CPlayerPrefs::GetString(PrefKeys::LanguageOption, "");
         },
         [](const std::string& lang) { CPlayerPrefs::SetString(PrefKeys::LanguageOption, lang); }});
}

}  // namespace bm
