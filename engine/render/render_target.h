#pragma once
// Where frames go: a window (scaled and letterboxed to the game's portrait screen) or, headless,
// an offscreen software surface of the same size.

#include <memory>
#include <string>

#include "engine/render/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bm {

class RenderTarget {
public:
    // Null, with one log line, when SDL cannot give it.
    static std::unique_ptr<RenderTarget> CreateHeadless(int width, int height);
    static std::unique_ptr<RenderTarget> CreateWindow(const std::string& title, int gameWidth,
                                                      int gameHeight, int windowWidth,
                                                      int windowHeight);
    ~RenderTarget();

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Window* window() const { return window_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Shows the game's frame in the window, scaled to fit with bars; nothing headless.
    void Present();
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
    SDL_Texture* frame_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace bm
