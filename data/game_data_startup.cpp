#include "data/game_data_startup.h"

#include "data/activity_log.h"
#include "data/config_controller.h"
#include "data/game_options.h"
#include "data/game_record.h"
#include "data/screenshot_size.h"
#include "data/user_strategy.h"
#include "engine/template/component_registry.h"
#include "platform/platform_utils.h"

namespace bm {

void GameDataStartup::Run() {
    if (done_) return;
    done_ = true;
    // The Android side names levels as the store does.
    PlatformUtils::SetLevelNaming(
        {&GameRecord::GetLevelName, &GameRecord::GetDisplayLevel, &GameRecord::GetRealLevelId});
    GameRecord::Initialize();
}

void GameDataStartup::ResetForTests() {
    done_ = false;
    GameRecord::ResetForTests();
    UserStrategy::ResetForTests();
    GameOptions::ResetForTests();
    ConfigController::ClearCache();
    Size::ResetForTests();
    PlatformUtils::SetLevelNaming({});
}

void RegisterDataComponents() {
    ComponentRegistry::Register<ActivityLog>("ActivityLog");
}

}  // namespace bm
