/*
 * Brings the game up without a visible window and takes it down again. Start sets the paths and
 * the world, then starts the services, SDL, the game data and last the systems that run each
 * frame. Most of this state is reached through shared engine objects, while the class itself keeps
 * the surface, a pointer to the renderer and whether there is anything to stop.
 */
#include "tools/level_check/headless_game.h"

#include <SDL.h>
#include <SDL_image.h>

#include "app/game_services.h"
#include "app/options.h"
#include "data/game_data_startup.h"
#include "engine/animator/animator_system.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace bm {

HeadlessGame::HeadlessGame() = default;

HeadlessGame::~HeadlessGame() {
    Stop();
}

bool HeadlessGame::Start(const std::filesystem::path& assets, const std::filesystem::path& dataDir,
                         bool render, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Application::SetHeadless(true);
    Application::SetPersistentDataPath(dataDir.string());
    Resources::SetRoot(assets);
    Templates::ClearCache();
    World::Get().Reset();
    RegisterEngineComponents();
    Templates::InstallSceneLoader();
    Options options;
    options.headless = true;
    options.androidSide = "off";
    if (!StartGameServices(options, dataDir, error)) return false;
    // Set before the steps that can still fail, so that Stop or the destructor cleans up after a
    // half-finished start.
    started_ = true;

    // SDL reads the driver hints when a subsystem starts, so they must precede SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Input::Reset();
    Screen::Set(1080, 1920, 420);
    PlayerPrefs::OpenInMemory();
    World::Get().AddSystem<PhysicsSystem>();
    GameDataStartup::Run();
    // Without render both target_ and renderer_ stay null, and the UI system gets no renderer.
    if (render) {
        target_ = RenderTarget::CreateHeadless(Screen::width(), Screen::height());
        if (!target_) {
            error = "no headless surface";
            return false;
        }
        renderer_ = World::Get().AddSystem<RenderSystem>(target_->renderer());
    }
    UiSystem* ui = World::Get().AddSystem<UiSystem>();
    if (renderer_) ui->AttachRenderer(*renderer_);
    World::Get().AddSystem<TweenSystem>();
    World::Get().AddSystem<AnimatorSystem>();
    return true;
}

void HeadlessGame::Stop() {
    // An explicit Stop followed by the destructor tears down only once.
    if (!started_) return;
    started_ = false;
    // The world goes first, while the target whose renderer its render system was given still
    // exists; SDL quits last, after the target is released.
    World::Get().Reset();
    renderer_ = nullptr;
    target_.reset();
    StopGameServices();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace bm
