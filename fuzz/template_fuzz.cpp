// Arbitrary text as a scene template: loaded, instantiated into the world and run for a frame.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace {

void FreshWorld() {
    bm::World::Get().Reset();
    bm::World::Get().AddSystem<bm::PhysicsSystem>();
    bm::World::Get().AddSystem<bm::UiSystem>();
    bm::World::Get().AddSystem<bm::TweenSystem>();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bm::Log::SetSink([](bm::LogLevel, std::string_view) {});
    bm::PlayerPrefs::OpenInMemory();
    bm::RegisterEngineComponents();
    bm::Templates::InstallSceneLoader();
    bm::Resources::SetRoot(std::string(BM_SOURCE_DIR) + "/tests/assets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto root = nlohmann::json::parse(data, data + size, nullptr, false);
    if (root.is_discarded()) return 0;
    FreshWorld();
    bm::Template t{"Scenes/Fuzz", std::move(root)};
    if (bm::Templates::InstantiateScene(t)) bm::World::Get().Tick(1.0f / 60.0f, false);
    bm::World::Get().Reset();
    return 0;
}
