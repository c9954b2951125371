/*
 * Starts a headless game for fuzzing and moves it forward frame by frame. BootGame does its work
 * on the first call and afterwards returns the same data folder. The world comes first, then
 * paths, component types and the Android side, and last the Splash scene. A failure to start the
 * Android side or load the scene aborts the process, since inputs would then test nothing.
 */
#include "fuzz/game_boot.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "android/android_message_pump.h"
#include "android/android_side.h"
#include "data/game_data_startup.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/testing/headless_world.h"
#include "framework/framework_components.h"
#include "framework/reg.h"
#include "platform/platform_components.h"
#include "stage/stage_components.h"

namespace bm::fuzz {

const std::filesystem::path& BootGame() {
    static const std::filesystem::path dataDir = [] {
        // The process id gives each fuzzing process its own folder, so parallel runs don't share
        // saved files.
        auto dir =
            std::filesystem::temp_directory_path() / ("bm-fuzz-game-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "data");
        Log::SetSink([](LogLevel, std::string_view) {});
        StartHeadlessWorld();
        Resources::SetRoot(std::filesystem::path(BM_SOURCE_DIR) / "assets");
        Application::SetPersistentDataPath((dir / "persistent").string());
        // Component types are registered before the scene is loaded, so they are known by the time
        // its objects are built.
        RegisterPlatformComponents();
        RegisterFrameworkComponents();
        RegisterStageComponents();
        RegisterDataComponents();
        World::Get().AddSystem<android::AndroidMessagePump>();
        android::Config config;
        config.mode = android::Mode::Desktop;
        config.dataDir = dir / "data";
        std::string error;
        if (!android::AndroidSide::Start(config, error)) std::abort();
        Reg::Reset();
        Reg::Get();
        if (!World::Get().LoadSceneNow("Splash")) std::abort();
        return dir / "data";
    }();
    return dataDir;
}

void StepFrames(int frames) {
    // A fixed step of a sixtieth of a second keeps game time independent of how fast the fuzzer
    // runs. Zero or fewer frames does nothing.
    for (int i = 0; i < frames; ++i) World::Get().Tick(1.0f / 60.0f, false);
}

}  // namespace bm::fuzz
