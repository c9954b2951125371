#pragma once
// Draws the world into a render target: each enabled camera in depth order clears its viewport
// and draws the active renderers it sees, sorted by sorting layer, then order. The calls are
// recorded first; a frame equal to the one on screen is not drawn again, and on a window that
// keeps its pixels only the parts that changed are drawn, over the still layers kept in one
// texture. Also captures the frame
// into an image at the reference size, whatever size the window shows it at.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/layer_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace bm {

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(SDL_Renderer* renderer);

    enum class Policy { EveryFrame, WhenChanged };
    void SetPolicy(Policy policy) { policy_ = policy; }
    // Where the frame goes in a window, asked on every frame. Without one the frame is drawn as
    // it is onto a target of the reference size (headless).
    void SetPlacement(std::function<DrawList::Placement()> placement) {
        placement_ = std::move(placement);
    }

    void Render() override;
    // A particle system or trail still in motion: the loop must not sleep.
    bool Busy() const override { return animating_; }
    // Whether the last Render put a frame on the target (false: nothing changed).
    bool drewLastFrame() const { return drewLastFrame_; }
    // For what is drawn outside the recorded calls (direct overlays): draw the next frame.
    static void MarkChanged() { marked_ = true; }

    // The frame as the world stands, or a part of it, in reference pixels (origin top left).
    std::optional<Image> Capture();
    std::optional<Image> Capture(int x, int y, int width, int height);
    // A part of the frame in screen pixels as Screen and Input count them (origin bottom
    // left), the way a screenshot of the lower part of the screen is asked for.
    std::optional<Image> ReadScreenPixels(int x, int y, int width, int height);

    // Recorded after the world on every frame, for overlays such as UI canvases.
    void AddOverlay(std::function<void(DrawList&)> draw) { overlays_.push_back(std::move(draw)); }
    // Subtrees an overlay draws in its own order (UI canvases): the cameras leave their
    // renderers out, and the overlay draws them with DrawHeld among its own calls.
    void SetHeldRoots(std::function<std::vector<GameObject*>()> roots) {
        heldRoots_ = std::move(roots);
    }
    // The active renderers under a held root as this frame found them, in hierarchy order.
    const std::vector<Renderer*>& HeldUnder(const GameObject* root) const;
    // Draws a held renderer as camera shows the world, or in screen pixels (origin bottom
    // left) without one; clip (target pixels) holds it inside a mask.
    void DrawHeld(Renderer& renderer, const Camera* camera, DrawList& list,
                  const SDL_Rect* clip = nullptr);
    // Drawn straight onto the target after the recorded frame, in reference pixels; their owner
    // calls MarkChanged whenever what they show changes.
    void AddDirectOverlay(std::function<void(SDL_Renderer*)> draw) {
        directOverlays_.push_back(std::move(draw));
    }

    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Where the last drawn frame stands on the target, in target pixels.
    Area ShownArea() const;
    // That frame as it is on the target, as BGRA rows stride bytes apart; false when SDL cannot
    // read it. Right after Render, before the target is presented.
    bool ReadShown(std::uint8_t* pixels, int stride) const;

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return textures_; }
    long framesDrawn() const { return framesDrawn_; }
    // Whether the last frame was drawn over still layers kept from the frames before.
    bool stillLayersKept() const { return layers_.holding(); }

private:
    void Record(DrawList& list);
    RenderContext ContextFor(const Camera* camera, DrawList& list);
    void Play(const DrawList& list, const DrawList::Placement& at, const SDL_Rect* damage = nullptr,
              const DrawList::Underlay* under = nullptr);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    LayerCache layers_;
    std::vector<std::function<void(DrawList&)>> overlays_;
    std::vector<std::function<void(SDL_Renderer*)>> directOverlays_;
    std::function<std::vector<GameObject*>()> heldRoots_;
    std::vector<std::pair<const GameObject*, std::vector<Renderer*>>> held_;
    std::function<DrawList::Placement()> placement_;
    Policy policy_ = Policy::EveryFrame;
    DrawList recording_;
    DrawList shown_;
    DrawList::Placement shownAt_;
    std::uint64_t shownPixels_ = 0;
    long shownInput_ = -1;
    bool shownAny_ = false;
    bool animating_ = false;
    bool drewLastFrame_ = false;
    long framesDrawn_ = 0;
    long renderedAt_ = -1;  // the frame count at the last Render
    static inline bool marked_ = false;
};

}  // namespace bm
