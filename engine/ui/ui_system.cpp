/*
 * Lays out the root canvases before and after the game's update, routes touches in between, and
 * draws the canvases with held world renderers merged in. AttachRenderer connects this to the
 * render system through two callbacks: one names the canvas roots whose renderers are held, the
 * other calls Draw. Layout stamps the frame number, so Draw repeats the layout only when the stamp
 * is stale. Draw then runs through two sequences side by side, the canvases and the held renderers
 * sorted by DrawKey.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include <SDL.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_walk.h"

namespace bm {
namespace {
UiSystem*& Current() {
    static UiSystem* current = nullptr;
    return current;
}
}  // namespace

UiSystem::UiSystem() {
    Current() = this;
}

UiSystem::~UiSystem() {
    // A newer system may have replaced this one, and its registration has to survive the older
    // one's destruction.
    if (Current() == this) Current() = nullptr;
}

UiSystem* UiSystem::current() {
    return Current();
}

void UiSystem::AttachRenderer(RenderSystem& renderer) {
    renderer_ = &renderer;
    // The roots are gathered when the callback runs, so canvases created after attaching are
    // included.
    renderer.SetHeldRoots([] {
        std::vector<GameObject*> roots;
        for (Canvas* canvas : Canvas::RootCanvases()) roots.push_back(canvas->gameObject());
        return roots;
    });
    // The callback keeps this system and the renderer by reference, so it must not run after
    // either is gone.
    renderer.AddOverlay(
        [this, &renderer](DrawList& list) { Draw(renderer.sdl(), list, &renderer.textures()); });
}

bool UiSystem::Busy() const {
    return Input::touchCount() > 0;
}

void UiSystem::PreUpdate() {
    // Rectangles are brought up to date first, so touches are tested against this frame's
    // placement.
    Layout();
    router_.Process();
}

void UiSystem::LateUpdate() {
    Layout();
}

void UiSystem::Layout() {
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->UpdatePlacement();
        RebuildLayout(canvas->gameObject());
    }
    laidOutFrame_ = Time::frameCount();
}

namespace {
// Where a canvas or a renderer under it falls in the one drawing order: camera-bound canvases
// by sorting layer and order, then overlays by order; a renderer under a canvas counts in its
// canvas's layer with its own order, and draws after a canvas of the same order.
struct DrawKey {
    // The defaulted comparison goes by declaration order, so reordering these fields changes what
    // draws on top. {0, 2, 5, 1} comes after {0, 2, 5, 0}, and {1, 0, 0, 0} after both.
    int overlay = 0, layer = 0, order = 0, renderer = 0;
    auto operator<=>(const DrawKey&) const = default;
};

DrawKey KeyOf(const Canvas& canvas, int order, bool renderer) {
    Camera* cam = canvas.RenderCamera();
    return {cam ? 0 : 1, cam ? SortingLayers::Order(canvas.sortingLayerName) : 0, order,
            renderer ? 1 : 0};
}

SDL_Rect PixelRect(const Rect& r) {
    // Edges round outward so no partly covered pixel is cut: x 10.4 with width 5.2 ends at 15.6
    // and becomes 10 to 16, width 6.
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width));
    int y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

struct HeldItem {
    DrawKey key;
    Renderer* renderer;
    const Canvas* canvas;
};
}  // namespace

void UiSystem::Draw(SDL_Renderer* sdl, DrawList& list, TextureCache* sprites) {
    if (laidOutFrame_ != Time::frameCount()) Layout();
    // Glyph textures belong to one SDL renderer, so a different renderer needs a fresh atlas.
    if (!glyphs_ || glyphs_->renderer() != sdl) glyphs_ = std::make_unique<GlyphAtlas>(sdl);
    uploads_.Prune();
    UiDrawContext ctx(sdl, list, sprites, glyphs_.get(), &uploads_);
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    std::vector<HeldItem> held;
    if (renderer_)
        for (Canvas* canvas : canvases)
            for (Renderer* r : renderer_->HeldUnder(canvas->gameObject()))
                held.push_back({KeyOf(*canvas, r->sortingOrder, true), r, canvas});
    // Stability keeps renderers with equal keys in the order they were collected.
    std::stable_sort(held.begin(), held.end(),
                     [](const HeldItem& a, const HeldItem& b) { return a.key < b.key; });
    // The masks above each held renderer, found while its canvas is walked.
    std::unordered_map<const GameObject*, std::optional<SDL_Rect>> clips;
    // An entry that never receives a rectangle stays empty and reaches DrawHeld as a null clip.
    for (const HeldItem& item : held) clips.emplace(item.renderer->gameObject(), std::nullopt);
    size_t next = 0;
    // Draws the held renderers whose key is below the limit, or all that remain for a null limit.
    // The position in next carries over between calls, so none is drawn twice.
    auto drawHeldBelow = [&](const DrawKey* limit) {
        if (next == held.size() || (limit && !(held[next].key < *limit))) return;
        // UI queued so far is flushed without a clip before the world renderers draw, which keeps
        // it beneath them.
        ctx.SetClip(false, {});
        ctx.Flush();
        for (; next < held.size() && (!limit || held[next].key < *limit); ++next) {
            const HeldItem& item = held[next];
            const auto& clip = clips[item.renderer->gameObject()];
            renderer_->DrawHeld(*item.renderer, item.canvas->RenderCamera(), list,
                                clip ? &*clip : nullptr);
        }
    };
    for (Canvas* canvas : canvases) {
        DrawKey key = KeyOf(*canvas, canvas->sortingOrder, false);
        drawHeldBelow(&key);
        WalkCanvas(*canvas, [&](const UiNode& n) {
            // This comes before the graphic test because a held renderer's object may carry no
            // Graphic.
            if (!clips.empty() && n.clipped)
                if (auto found = clips.find(n.object); found != clips.end())
                    found->second = PixelRect(n.clip);
            if (!n.graphic || !n.drawGraphic || !n.rect || n.alpha <= 0) return;
            Rect bounds = Bounds(n.toPixel, n.rect->rect());
            Rect visible = n.clipped ? Intersect(n.clip, screen) : screen;
            // Text may reach past its rectangle; only masked text is held to it.
            bool overflow = dynamic_cast<const Text*>(n.graphic) != nullptr && !n.clipped;
            if (!overflow &&
                (visible.width <= 0 || visible.height <= 0 || !Overlaps(bounds, visible)))
                return;
            ctx.SetClip(n.clipped, n.clip);
            n.graphic->Draw(ctx, n);
        });
    }
    // Renderers that sort above the last canvas are still waiting here.
    drawHeldBelow(nullptr);
}

}  // namespace bm
