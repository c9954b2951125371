#pragma once
// The headless world a game benchmark runs in: quiet logs, no Android side, a fresh world with
// physics, UI and tweens, preferences in memory and the engine's component types.

#include <filesystem>
#include <string>

#include "android/android_side.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace bm {

inline void StartBenchWorld(const char* dataFolder) {
    Log::SetSink([](LogLevel, std::string_view) {});
    std::string error;
    android::Config config;
    config.mode = android::Mode::Off;
    config.dataDir = std::filesystem::temp_directory_path() / dataFolder;
    android::AndroidSide::Start(config, error);
    World::Get().Reset();
    World::Get().AddSystem<PhysicsSystem>();
    World::Get().AddSystem<UiSystem>();
    World::Get().AddSystem<TweenSystem>();
    PlayerPrefs::OpenInMemory();
    RegisterEngineComponents();
}

}  // namespace bm
