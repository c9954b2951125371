/*
 * Ties eleven component classes to the strings they are registered under, through one call each to
 * ComponentRegistry. Every string here is spelled exactly like its class.
 */
#include "challenge/arcade/arcade_components.h"

#include "challenge/arcade/challenge_ball.h"
#include "challenge/arcade/challenge_border.h"
#include "challenge/arcade/challenge_controller.h"
#include "challenge/arcade/challenge_hud.h"
#include "challenge/arcade/challenge_item.h"
#include "challenge/arcade/frame_timer.h"
#include "challenge/arcade/platformer.h"
#include "challenge/arcade/spawner.h"
#include "challenge/arcade/timer_progress.h"
#include "challenge/block_spawner.h"
#include "engine/template/component_registry.h"

namespace bm {

// Call this before building a scene or template that names one of these types. A new arcade
// component needs its include above and its own line here, and renaming a class must leave its
// string matching the data that uses it.
void RegisterArcadeComponents() {
    ComponentRegistry::Register<ChallengeController>("ChallengeController");
    ComponentRegistry::Register<ChallengeHUD>("ChallengeHUD");
    ComponentRegistry::Register<ChallengeBall>("ChallengeBall");
    ComponentRegistry::Register<ChallengeItem>("ChallengeItem");
    ComponentRegistry::Register<Obstacle>("Obstacle");
    ComponentRegistry::Register<Spawner>("Spawner");
    ComponentRegistry::Register<Platformer>("Platformer");
    ComponentRegistry::Register<ChallengeBorder>("ChallengeBorder");
    ComponentRegistry::Register<BlockSpawner>("BlockSpawner");
    ComponentRegistry::Register<FrameTimer>("FrameTimer");
    ComponentRegistry::Register<TimerProgress>("TimerProgress");
}

}  // namespace bm
