#include "engine/render/layer_cache.h"

#include <SDL.h>

#include <cmath>

namespace bm {
namespace {
// Fewer still calls than this (the clear, the clip and the background) cost less to draw again
// than to copy; a single large scaled picture among them already costs more.
constexpr size_t kFewestCalls = 4;

bool SamePlace(const DrawList::Placement& a, const DrawList::Placement& b) {
    return a.x == b.x && a.y == b.y && a.scale == b.scale && a.width == b.width &&
           a.height == b.height;
}
}  // namespace

LayerCache::~LayerCache() {
    Drop();
}

void LayerCache::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    kept_.Clear();
    under_ = {};
    stillBefore_ = 0;
    used_ = false;
}

bool LayerCache::Holds(const DrawList& list, size_t still, const DrawList::Placement& at) const {
    return texture_ && under_.calls <= still && SamePlace(at, at_) &&
           pixels_ == DrawList::pixelGeneration() && kept_.SameFirst(list, under_.calls);
}

const DrawList::Underlay* LayerCache::For(const DrawList& list, size_t still,
                                          const DrawList::Placement& at) {
    size_t before = stillBefore_;
    stillBefore_ = still;
    used_ = Holds(list, still, at);
    if (used_) return &under_;
    // Layers that changed a frame ago may change again: keep them once they have stayed.
    if (still < kFewestCalls || before < still) return nullptr;
    int w = static_cast<int>(std::ceil(static_cast<float>(at.width) * at.scale - 0.01f));
    int h = static_cast<int>(std::ceil(static_cast<float>(at.height) * at.scale - 0.01f));
    if (w <= 0 || h <= 0) return nullptr;
    if (texture_ && (w != width_ || h != height_)) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    if (!texture_)
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture_) return nullptr;
    width_ = w;
    height_ = h;
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        Drop();
        return nullptr;
    }
    DrawList::Placement own = at;
    own.x = own.y = 0;
    DrawList::Underlay only{nullptr, still};
    list.Play(renderer_, own, {}, nullptr, &only);
    SDL_SetRenderTarget(renderer_, nullptr);
    kept_ = list;
    under_ = {texture_, still};
    at_ = at;
    pixels_ = DrawList::pixelGeneration();
    used_ = true;
    return &under_;
}

}  // namespace bm
