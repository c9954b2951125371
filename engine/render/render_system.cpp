#include "engine/render/render_system.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace bm {
namespace {
void Collect(GameObject* o, std::vector<Camera*>& cameras, std::vector<Renderer*>& renderers) {
    if (!o->activeInHierarchy()) return;
    for (auto& c : o->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* cam = dynamic_cast<Camera*>(c.get())) cameras.push_back(cam);
        if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers.push_back(r);
    }
    for (Transform* child : o->transform().children())
        Collect(child->gameObject(), cameras, renderers);
}
Uint8 Byte(float c) {
    return static_cast<Uint8>(math::Clamp01(c) * 255.f + 0.5f);
}
}  // namespace

RenderSystem::RenderSystem(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

void RenderSystem::Render() {
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    for (GameObject* root : World::Get().roots()) Collect(root, cameras, renderers);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::stable_sort(renderers.begin(), renderers.end(), [](Renderer* a, Renderer* b) {
        int la = SortingLayers::Order(a->sortingLayerName);
        int lb = SortingLayers::Order(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (Camera* cam : cameras) {
        Rect r = cam->pixelRect();
        // Viewports count from the bottom; the target counts from the top.
        RenderContext ctx;
        ctx.sdl = renderer_;
        ctx.camera = cam;
        ctx.textures = &textures_;
        ctx.pixelRect = {r.x, Screen::height() - r.y - r.height, r.width, r.height};
        ctx.cameraPosition = cam->transform().position().xy();
        ctx.pixelsPerUnit = r.width / (2 * cam->halfWidth);
        SDL_Rect clip{static_cast<int>(ctx.pixelRect.x), static_cast<int>(ctx.pixelRect.y),
                      static_cast<int>(ctx.pixelRect.width),
                      static_cast<int>(ctx.pixelRect.height)};
        SDL_RenderSetClipRect(renderer_, &clip);
        const Color& bg = cam->backgroundColor;
        SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderFillRect(renderer_, &clip);
        for (Renderer* renderer : renderers)
            if (cam->cullingMask & (1u << renderer->gameObject()->layer())) renderer->Draw(ctx);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    for (auto& overlay : overlays_) overlay(renderer_);
    ++framesDrawn_;
}

std::optional<Image> RenderSystem::Capture() const {
    return Capture(0, 0, Screen::width(), Screen::height());
}

std::optional<Image> RenderSystem::ReadScreenPixels(int x, int y, int width, int height) const {
    return Capture(x, Screen::height() - y - height, width, height);
}

std::optional<Image> RenderSystem::Capture(int x, int y, int width, int height) const {
    if (width <= 0 || height <= 0) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<size_t>(width) * height * 3);
    SDL_Rect rect{x, y, width, height};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGB24, image.rgb.data(),
                             width * 3) != 0)
        return std::nullopt;
    return image;
}

}  // namespace bm
