// The frame loop's own cost per component, and instantiating a 200-object template.
// Per-component time should stay flat from 1,000 to 10,000 components.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/component_registry.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"

namespace bm {
namespace {

// Both benchmarks work on the one global World, so each resets it before building its objects and
// again when done. The first ticks a world filled with Spinners; the second describes objects
// carrying Spinner as a JSON template and times creating and destroying them. Spinner does one
// small transform change per tick, which keeps the measured time close to the loop's own cost.
struct Spinner : Component {
    float speed = 1;
    void Fields(FieldReader& f) override { f("speed", speed); }
    void Update() override { transform().Rotate(speed); }
};

void BM_FrameLoop(benchmark::State& state) {
    World::Get().Reset();
    const int count = static_cast<int>(state.range(0));
    // Ten components per object, in small hierarchies, as scenes have them.
    for (int i = 0; i < count / 10; ++i) {
        GameObject* o = GameObject::Create("o");
        for (int c = 0; c < 10; ++c) o->AddComponent<Spinner>();
    }
    // An untimed tick first, so that work done only on the components' first frame stays out of
    // the measurement.
    World::Get().Tick(0.02f);
    for (auto _ : state) World::Get().Tick(0.02f);
    state.SetItemsProcessed(state.iterations() * count);
    // Rate plus invert gives seconds per component: 1,000 iterations over 10,000 components in
    // 0.05 s come out as 5e-9.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Get().Reset();
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The root counts as one of the objects, so 200 gives a root without components and 199 children,
// at x from 0 to 19.8.
Template MakeTemplate(int objects) {
    nlohmann::json root{{"name", "Root"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < objects - 1; ++i)
        root["children"].push_back({{"name", "Child" + std::to_string(i)},
                                    {"transform", {{"position", {i * 0.1, 0, 0}}}},
                                    {"components", {{{"type", "Spinner"}, {"speed", 2.0}}}}});
    return Template{"bench", root};
}

void BM_Instantiate200(benchmark::State& state) {
    World::Get().Reset();
    // The template refers to its component by this string, so the name has to be registered before
    // the template is instantiated.
    ComponentRegistry::Register<Spinner>("Spinner");
    Template t = MakeTemplate(200);
    for (auto _ : state) {
        GameObject* o = Templates::Instantiate(t);
        benchmark::DoNotOptimize(o);
        // Destroying is timed too, and it keeps the world from growing between iterations.
        World::Get().DestroyImmediate(o);
    }
    World::Get().Reset();
}
BENCHMARK(BM_Instantiate200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    bm::Log::SetMinimumLevel(bm::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
