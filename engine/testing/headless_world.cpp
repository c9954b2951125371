/*
 * Puts the shared World into a known state for tests: it is reset first, then given its systems,
 * screen, preferences and component types, so each call starts over.
 */
#include "engine/testing/headless_world.h"

#include <SDL.h>

#include "engine/animator/animator_system.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/template/template.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace bm {

void StartHeadlessWorld() {
    World::Get().Reset();
    World::Get().AddSystem<PhysicsSystem>();
    // SDL reads this hint when its audio starts, so it must be set before anything opens sound.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Screen::Set(1080, 1920, 420);
    PlayerPrefs::OpenInMemory();
    RegisterEngineComponents();
    Templates::InstallSceneLoader();
    World::Get().AddSystem<UiSystem>();
    World::Get().AddSystem<TweenSystem>();
    World::Get().AddSystem<AnimatorSystem>();
}

}  // namespace bm
