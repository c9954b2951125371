// One headless software-rendered frame at 1080 x 1920 with 300 sprites, 30 polylines and 200
// particles, against the bare SDL cost of clearing and presenting the same target.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/ratio.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {

// Times redrawing a filled scene against clearing and presenting an empty target of the same size.
// SceneFrame builds its world once, ticks it once and then renders that unchanged world in every
// iteration, so no simulation is timed. main passes both benchmarks to RunWithRatio by name, so
// the strings there must match the function names.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

std::unique_ptr<RenderTarget> MakeTarget() {
    // SDL reads this hint when its video subsystem starts, so it is set before the target is
    // created.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    Screen::Set(kWidth, kHeight, 420);
    return RenderTarget::CreateHeadless(kWidth, kHeight);
}

void BuildScene() {
    // A fixed seed repeats the same layout in each run; adding or reordering Random calls below
    // changes the scene being measured.
    Random::Seed(3);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    const char* images[] = {"Images/Ball", "Images/Panel", "Images/Photo"};
    for (int i = 0; i < 300; ++i) {
        GameObject* o = GameObject::Create("Sprite");
        o->transform().SetPosition({Random::Range(-5.f, 5.f), Random::Range(-9.f, 9.f)});
        // A third of them turned, as props and coins often are.
        if (i % 3 == 0) o->transform().SetRotation(Random::Range(0.f, 360.f));
        auto* s = o->AddComponent<SpriteRenderer>();
        // The same i % 3 decides the turning above, so the 100 turned sprites all use Images/Ball.
        s->sprite = images[i % 3];
        s->size = {Random::Range(0.4f, 1.5f), Random::Range(0.4f, 1.5f)};
        // Orders 0 to 4 hold 60 sprites each, with the three images mixed in every order. The
        // lines below share order 4 with the last group.
        s->sortingOrder = i % 5;
    }
    for (int i = 0; i < 30; ++i) {
        GameObject* o = GameObject::Create("Line");
        auto* line = o->AddComponent<LineRenderer>();
        line->SetWidth(0.1f);
        line->numCornerVertices = 2;
        line->numCapVertices = 8;
        line->sortingOrder = 4;
        std::vector<Vec3> points;
        // The lines' base heights run from -8.5 to 8.9, and their 40 points span x from -4.5 to
        // 4.47.
        float y = -8.5f + 0.6f * i;
        for (int k = 0; k < 40; ++k)
            points.push_back({-4.5f + 0.23f * k, y + 0.3f * std::sin(0.5f * k + i)});
        line->SetPositions(points);
    }
    GameObject* o = GameObject::Create("Particles");
    auto* particles = o->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    // With no continuous emission and no play on awake, the Emit call below is the source of the
    // 200 particles. Zero speed and a lifetime of 100 keep them in place and alive through the
    // single 1/60 s tick.
    particles->rateOverTime = 0;
    particles->startSize = 0.3f;
    particles->startLifetime = 100;
    particles->shape = ParticleSystemShapeType::Circle;
    particles->shapeRadius = 4;
    particles->startSpeed = 0;
    particles->Emit(200);
}

void BareClearAndPresent(benchmark::State& state) {
    auto target = MakeTarget();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(target->renderer());
        SDL_RenderPresent(target->renderer());
    }
}
BENCHMARK(BareClearAndPresent)->Unit(benchmark::kMillisecond)->Apply(bench::Repeated);

void SceneFrame(benchmark::State& state) {
    auto target = MakeTarget();
    Resources::SetRoot(BM_TEST_ASSETS);
    World::Get().Reset();
    RenderSystem* renderer = World::Get().AddSystem<RenderSystem>(target->renderer());
    BuildScene();
    World::Get().Tick(1.0f / 60);
    for (auto _ : state) {
        renderer->Render();
        // Presenting is timed here as in the bare benchmark, so the two differ by what Render does
        // beyond a clear.
        SDL_RenderPresent(target->renderer());
    }
    // The reset comes while target still exists, because the RenderSystem was given that target's
    // renderer.
    World::Get().Reset();
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMillisecond)->Apply(bench::Repeated);

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    return bm::bench::RunWithRatio(argc, argv, "SceneFrame", "BareClearAndPresent",
                                   "scene frame / bare clear and present");
}
