// One frame of the arcade run on its shipped scene, with the heaviest wall the stage tables deal
// (family 4: two moving blocks) standing, the ball in flight, a target resting, the countdown
// running and the score animating after a hit. Reported per frame of one physics step and as a
// share of the 0.02 s step ("step_share").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/bench_world.h"
#include "challenge/arcade/arcade_components.h"
#include "challenge/arcade/challenge_ball.h"
#include "challenge/arcade/challenge_controller.h"
#include "challenge/arcade/challenge_hud.h"
#include "challenge/arcade/timer_progress.h"
#include "challenge/block_spawner.h"
#include "challenge/challenge_components.h"
#include "data/game_data_startup.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"
#include "framework/framework_components.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/level_components.h"
#include "platform/platform_components.h"
#include "rewards/rewards_components.h"
#include "screens/screens_components.h"

namespace bm {
namespace {

constexpr float kStep = 0.02f;

void Frame() {
    Input::BeginFrame();
    World::Get().Tick(kStep);
}

void Tap() {
    Vec2 at = InputScript::ToScreen({540, 1500});
    Input::FingerDown(0, at);
    Frame();
    Input::FingerUp(0, at);
    Frame();
}

ChallengeController& Controller() {
    return *ChallengeController::Instance();
}

// Every 100 frames: the ball back in mid-air, the countdown full again and running, a fresh
// family-4 wall.
void Rearm() {
    ChallengeController& c = Controller();
    for (auto& block : c.blockObjects)
        if (GameObject* o = block.Get()) World::Get().DestroyImmediate(o);
    c.blockObjects.clear();
    // On the far side of the ball's way, so the run never ends.
    if (auto blocks = c.blockSpawner->Spawn(4, true))
        for (GameObject* b : *blocks) c.blockObjects.emplace_back(b);
    Rigidbody2D& ball = *ChallengeBall::Instance()->MyRigidBody;
    ball.SetPosition({0, -6});
    ball.SetVelocity({3.5f, 8});
    if (TimerProgress* timer = c.hud->timerProgress.Get()) {
        timer->Init(10, 10, 3.3f);
        timer->Play();
    }
    c.UpdateScore(3, false);
}

void OpenRun() {
    static bool open = false;
    if (open) return;
    open = true;
    StartBenchWorld("bm-bench-arcade");
    RegisterPlatformComponents();
    RegisterDataComponents();
    RegisterFrameworkComponents();
    RegisterLevelComponents();
    RegisterRewardsComponents();
    RegisterChallengeComponents();
    RegisterArcadeComponents();
    RegisterScreensComponents();
    Resources::SetRoot(BM_GAME_ASSETS);
    Templates::InstallSceneLoader();
    Reg::Get();
    GameDataStartup::Run();
    SceneNavigator::StartChallenge(5, false);
    for (int i = 0; i < 3; ++i) Frame();
    Tap();
    for (int i = 0; i < 60; ++i) Frame();
    Rearm();
}

void BM_ArcadeFrame(benchmark::State& state) {
    OpenRun();
    int frame = 0;
    for (auto _ : state) {
        if (++frame == 100) {
            state.PauseTiming();
            Rearm();
            frame = 0;
            state.ResumeTiming();
        }
        Frame();
    }
    if (!Controller().isPlaying || Controller().blockObjects.size() != 2)
        state.SkipWithError("the run ended or its wall is gone");
    state.counters["step_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStep,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ArcadeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm

BENCHMARK_MAIN();
