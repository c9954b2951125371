#pragma once
// Where frames go: a window, drawn straight into the letterboxed place of the game's portrait
// screen at the window's own size, or, headless, an offscreen software surface of the reference
// size.

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace bm {

// Which SDL renderer draws a window: a GPU-backed one, SDL's own software renderer, or (Auto)
// the GPU where the machine has one and software where OpenGL would only be emulated.
enum class RendererChoice { Auto, Gpu, Software };

class RenderTarget {
public:
    // Null, with one log line, when SDL cannot give it.
    static std::unique_ptr<RenderTarget> CreateHeadless(int width, int height);
    static std::unique_ptr<RenderTarget> CreateWindow(const std::string& title, int gameWidth,
                                                      int gameHeight, int windowWidth,
                                                      int windowHeight,
                                                      RendererChoice choice = RendererChoice::Auto);
    // Auto made concrete for this machine; BM_RENDERER ("gpu" or "software") in the environment
    // overrides Auto.
    static RendererChoice Resolve(RendererChoice choice);
    ~RenderTarget();

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Shows the drawn frame in the window; nothing headless.
    void Present();
    // Where the reference frame is drawn in the window as it is now.
    DrawList::Placement Placement() const;
    // A window point in the game's screen pixels (origin top left). A point on the black bars
    // is clamped to the frame's edge and gives false.
    bool WindowToGame(float wx, float wy, float& gx, float& gy) const;

private:
    RenderTarget() = default;
    // Where Present puts the frame in the window as it is now.
    Letterbox FrameBox() const;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace bm
