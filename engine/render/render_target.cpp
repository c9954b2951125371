#include "engine/render/render_target.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace bm {

std::unique_ptr<RenderTarget> RenderTarget::CreateHeadless(int width, int height) {
    std::unique_ptr<RenderTarget> t(new RenderTarget);
    t->width_ = width;
    t->height_ = height;
    t->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (t->surface_) t->renderer_ = SDL_CreateSoftwareRenderer(t->surface_);
    if (!t->renderer_) {
        Log::Error(std::string("could not create the offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    return t;
}

std::unique_ptr<RenderTarget> RenderTarget::CreateWindow(const std::string& title, int gameWidth,
                                                         int gameHeight, int windowWidth,
                                                         int windowHeight) {
    std::unique_ptr<RenderTarget> t(new RenderTarget);
    t->width_ = gameWidth;
    t->height_ = gameHeight;
    t->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                         windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) {
        Log::Error(std::string("could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!t->renderer_) t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!t->renderer_) {
        Log::Error(std::string("could not create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    // The game draws into its own portrait frame, which Present fits into the window.
    t->frame_ = SDL_CreateTexture(t->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  gameWidth, gameHeight);
    if (!t->frame_ || SDL_SetRenderTarget(t->renderer_, t->frame_) != 0) {
        Log::Error(std::string("could not create the game frame: ") + SDL_GetError());
        return nullptr;
    }
    return t;
}

RenderTarget::~RenderTarget() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

Letterbox RenderTarget::FrameBox() const {
    // The window's size in output pixels, asked of the window: the renderer would answer with
    // the frame texture's size while that is its target.
    int ow = 0, oh = 0;
    SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    return Letterbox::Fit(ow, oh, width_, height_);
}

void RenderTarget::Present() {
    if (!window_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Letterbox box = FrameBox();
    SDL_Rect place{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer_, frame_, nullptr, &place);
    SDL_RenderPresent(renderer_);
    SDL_SetRenderTarget(renderer_, frame_);
}

bool RenderTarget::WindowToGame(float wx, float wy, float& gx, float& gy) const {
    if (!window_) {
        gx = wx;
        gy = wy;
        return true;
    }
    // Window points are in window units; the output may have more pixels (high DPI).
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    Vec2 output{ww > 0 ? wx * static_cast<float>(ow) / static_cast<float>(ww) : wx,
                wh > 0 ? wy * static_cast<float>(oh) / static_cast<float>(wh) : wy};
    Vec2 game;
    bool inside = FrameBox().ToGame(output, width_, height_, game);
    gx = game.x;
    gy = game.y;
    return inside;
}

}  // namespace bm
