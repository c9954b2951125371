// The cost of a UI screen and of running tweens, per element: a screen of N images with a text
// each, laid out by a grid and drawn headless; and N tweens playing at once. The per-element
// time should stay flat from 100 to 1,000.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/engine_components.h"
#include "engine/format/composite_format.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace bm {
namespace {

void PerElement(benchmark::State& state, int elements) {
    state.counters["per_element"] = benchmark::Counter(
        elements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FreshWorld() {
    Log::SetMinimumLevel(LogLevel::Error);
    World::Get().Reset();
    Screen::Set(1080, 1920, 420);
    RegisterEngineComponents();
}

GameObject* Child(GameObject* parent, const char* name) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetParent(&parent->transform(), false);
    return o;
}

// N cells of 54 x 38 in a grid of 20 columns: up to 1,000 fit the screen, so every one is
// laid out and drawn.
void BM_UiLayoutAndDraw(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FreshWorld();
    auto target = RenderTarget::CreateHeadless(1080, 1920);
    if (!target) {
        state.SkipWithError("no headless renderer");
        return;
    }
    auto* render = World::Get().AddSystem<RenderSystem>(target->renderer());
    auto* ui = World::Get().AddSystem<UiSystem>();
    ui->AttachRenderer(*render);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    GameObject* grid = Child(canvas, "Grid");
    RectTransform::Of(grid)->SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(grid)->SetSizeDelta({0, 0});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {54, 38};
    for (int i = 0; i < n; ++i) {
        GameObject* cell = Child(grid, "Cell");
        cell->AddComponent<UiImage>()->color = {0.2f, 0.4f, 0.8f, 1};
        GameObject* label = Child(cell, "Label");
        RectTransform::Of(label)->SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(label)->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->text = Format("{0:D3}", i % 1000);
        text->fontSize = 18;
        text->alignment = TextAnchor::MiddleCenter;
    }
    render->Render();  // glyphs and layouts made once, as on any screen that stays up
    float x = 0;
    DrawList list;
    for (auto _ : state) {
        // Moving the grid puts every cell somewhere new.
        x = x > 0 ? 0 : 1;
        RectTransform::Of(grid)->SetAnchoredPosition({x, 0});
        ui->Layout();
        list.Clear();
        ui->Draw(target->renderer(), list, &render->textures());
        list.Play(target->renderer(), {0, 0, 1, target->width(), target->height()});
    }
    PerElement(state, n);
    World::Get().Reset();
}
BENCHMARK(BM_UiLayoutAndDraw)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

// N objects moving back and forth forever, each by its own tween, over whole frames.
void BM_RunningTweens(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    FreshWorld();
    World::Get().AddSystem<TweenSystem>();
    for (int i = 0; i < n; ++i) {
        GameObject* o = GameObject::Create("Mover");
        Tweens::Move(o->transform(), {static_cast<float>(i % 10), 5, 0}, 1 + i % 7 * 0.1f)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutQuad);
    }
    World::Get().Tick(1.0f / 60);
    for (auto _ : state) World::Get().Tick(1.0f / 60);
    PerElement(state, n);
    if (Tweens::playingCount() != n) state.SkipWithError("tweens stopped");
    World::Get().Reset();
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bm

BENCHMARK_MAIN();
