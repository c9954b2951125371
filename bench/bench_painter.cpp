// The line painter on the test level (Level901 of the test assets, its goal and hazard taken
// away so the attempt never ends) with 30 lines already drawn and woken:
// - one physics step of a long stroke: the finger at a new point, the painter's input, the way
//   checked with a line cast, the segment made, and the world's step;
// - finger up to a solid line: the frame in which a 40-point stroke lifts, wakes and its
//   segments become shapes in the physics world.
// Both are reported per step and as a share of the 0.02 s step ("step_share").

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bench/bench_world.h"
#include "data/game_data_startup.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/line_renderer.h"
#include "engine/resources/resources.h"
#include "engine/template/template.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"
#include "framework/framework_components.h"
#include "framework/reg.h"
#include "level/level_components.h"
#include "level/quillarc_painter.h"

namespace bm {
namespace {

constexpr float kStep = 0.02f;

Vec2 Screen(Vec2 world) {
    return InputScript::ToScreen({540 + world.x * 100, 960 - world.y * 100});
}

void Frame() {
    Input::BeginFrame();
    World::Get().Tick(kStep);
}

// A level with its 30 woken lines, made once for the whole program.
void OpenLevel() {
    static bool open = false;
    if (open) return;
    open = true;
    StartBenchWorld("bm-bench-painter");
    RegisterFrameworkComponents();
    RegisterLevelComponents();
    Resources::SetRoot(BM_TEST_ASSETS);
    Templates::InstallSceneLoader();
    Reg::Get();
    GameDataStartup::Run();
    World::Get().LoadSceneNow("Level901");
    Frame();
    for (const char* name : {"Level/Target", "Level/Hazard"})
        World::Get().DestroyImmediate(GameObject::Find(name));
    // Thirty wavy strokes of 20 points, in three columns, lifted one by one.
    for (int l = 0; l < 30; ++l) {
        float x0 = -4.5f + 3.2f * (l % 3), y0 = -7.0f + 1.1f * (l / 3);
        for (int p = 0; p < 20; ++p) {
            Vec2 at{x0 + 0.1f * p, y0 + 0.2f * std::sin(0.5f * p + l)};
            if (p == 0)
                Input::FingerDown(0, Screen(at));
            else
                Input::FingerMove(0, Screen(at));
            Frame();
        }
        Input::FingerUp(0, Screen({x0 + 1.9f, y0}));
        Frame();
    }
    for (int i = 0; i < 50; ++i) Frame();
}

// The point p of a long, winding stroke across the free upper part of the level.
Vec2 StrokePoint(int p) {
    return {-4 + 0.02f * p, 6.5f + 0.5f * std::sin(0.05f * p)};
}

void RemoveCurrentLine() {
    if (LineRenderer* line = QuillarcPainter::Instance()->line())
        World::Get().DestroyImmediate(line->gameObject());
}

void BM_StrokeStep(benchmark::State& state) {
    OpenLevel();
    constexpr int kPointsPerStroke = 300;
    int p = 0;
    Input::FingerDown(0, Screen(StrokePoint(0)));
    Frame();
    for (auto _ : state) {
        if (++p == kPointsPerStroke) {
            state.PauseTiming();
            Input::FingerUp(0, Screen(StrokePoint(p - 1)));
            Frame();
            RemoveCurrentLine();
            p = 0;
            Input::FingerDown(0, Screen(StrokePoint(0)));
            Frame();
            state.ResumeTiming();
            continue;
        }
        Input::FingerMove(0, Screen(StrokePoint(p)));
        Frame();
    }
    Input::FingerUp(0, Screen(StrokePoint(p)));
    Frame();
    RemoveCurrentLine();
    state.counters["step_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStep,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StrokeStep)->Unit(benchmark::kMicrosecond);

void BM_FingerUpToSolidLine(benchmark::State& state) {
    OpenLevel();
    for (auto _ : state) {
        state.PauseTiming();
        for (int p = 0; p < 40; ++p) {
            if (p == 0)
                Input::FingerDown(0, Screen(StrokePoint(0)));
            else
                Input::FingerMove(0, Screen(StrokePoint(p * 5)));
            Frame();
        }
        state.ResumeTiming();
        Input::FingerUp(0, Screen(StrokePoint(195)));
        Frame();
        state.PauseTiming();
        LineRenderer* line = QuillarcPainter::Instance()->line();
        auto* segment = line->transform().GetChild(0)->gameObject()->GetComponent<BoxCollider2D>();
        if (!segment->enabled() || !segment->attachedRigidbody())
            state.SkipWithError("the line is not solid after the frame");
        RemoveCurrentLine();
        Frame();
        state.ResumeTiming();
    }
    state.counters["step_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStep,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FingerUpToSolidLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm

BENCHMARK_MAIN();
