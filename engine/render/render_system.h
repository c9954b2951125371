#pragma once
// Draws the world into a render target: each enabled camera in depth order clears its viewport
// and draws the active renderers it sees, sorted by sorting layer, then order. Also captures the
// drawn frame into an image.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/texture_cache.h"

struct SDL_Renderer;

namespace bm {

class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(SDL_Renderer* renderer);

    void Render() override;
    // The last drawn frame, or a part of it in target pixels (origin top left).
    std::optional<Image> Capture() const;
    std::optional<Image> Capture(int x, int y, int width, int height) const;
    // A part of the last frame in screen pixels as Screen and Input count them (origin bottom
    // left), the way a screenshot of the lower part of the screen is asked for.
    std::optional<Image> ReadScreenPixels(int x, int y, int width, int height) const;

    // Drawn after the world on every camera pass, for overlays such as UI canvases.
    void AddOverlay(std::function<void(SDL_Renderer*)> draw) {
        overlays_.push_back(std::move(draw));
    }

    SDL_Renderer* sdl() const { return renderer_; }
    TextureCache& textures() { return textures_; }
    long framesDrawn() const { return framesDrawn_; }

private:
    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::vector<std::function<void(SDL_Renderer*)>> overlays_;
    long framesDrawn_ = 0;
};

}  // namespace bm
