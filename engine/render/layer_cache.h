#pragma once
// The static layers of a window's frame, the calls under the first one that changed, kept drawn
// in one texture while they stay the same: a small animation then redraws its damaged parts from
// one copy of them instead of from every layer it lies on.

#include <cstdint>

#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bm {

class LayerCache {
public:
    explicit LayerCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // What to draw list's damaged parts on, when its first `still` calls are those of the
    // frame before: the kept layers while they hold, layers drawn anew once the same ones have
    // stayed still for two frames, or null (draw every call).
    const DrawList::Underlay* For(const DrawList& list, size_t still,
                                  const DrawList::Placement& at);
    // What is kept may no longer be what the textures show.
    void Drop();
    // Whether the last frame asked for was drawn over kept layers.
    bool holding() const { return used_; }

private:
    bool Holds(const DrawList& list, size_t still, const DrawList::Placement& at) const;

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    DrawList kept_;
    DrawList::Underlay under_;
    DrawList::Placement at_;
    std::uint64_t pixels_ = 0;
    size_t stillBefore_ = 0;  // the still calls of the frame before
    bool used_ = false;
};

}  // namespace bm
