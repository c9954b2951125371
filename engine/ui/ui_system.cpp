#include "engine/ui/ui_system.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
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
    if (Current() == this) Current() = nullptr;
}

UiSystem* UiSystem::current() {
    return Current();
}

void UiSystem::AttachRenderer(RenderSystem& renderer) {
    renderer.AddOverlay(
        [this, &renderer](DrawList& list) { Draw(renderer.sdl(), list, &renderer.textures()); });
}

bool UiSystem::Busy() const {
    return Input::touchCount() > 0;
}

void UiSystem::PreUpdate() {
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

void UiSystem::Draw(SDL_Renderer* sdl, DrawList& list, TextureCache* sprites) {
    if (laidOutFrame_ != Time::frameCount()) Layout();
    if (!glyphs_ || glyphs_->renderer() != sdl) glyphs_ = std::make_unique<GlyphAtlas>(sdl);
    uploads_.Prune();
    UiDrawContext ctx(sdl, list, sprites, glyphs_.get(), &uploads_);
    Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (Canvas* canvas : Canvas::RootCanvases()) {
        WalkCanvas(*canvas, [&](const UiNode& n) {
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
}

}  // namespace bm
