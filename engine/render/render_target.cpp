#include "engine/render/render_target.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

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
                                                         int windowHeight, RendererChoice choice) {
    std::unique_ptr<RenderTarget> t(new RenderTarget);
    t->width_ = gameWidth;
    t->height_ = gameHeight;
    bool gpu = Resolve(choice) == RendererChoice::Gpu;
    // SDL would otherwise show a software-drawn window through an OpenGL texture, and first
    // open an OpenGL context only to see whether that pays: both cost an emulated GL here.
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    t->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                         windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!t->window_) {
        Log::Error(std::string("could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    // Textures are drawn scaled to the window: filter them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (gpu)
        t->renderer_ = SDL_CreateRenderer(t->window_, -1,
                                          SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!t->renderer_) t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!t->renderer_) {
        Log::Error(std::string("could not create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    return t;
}

RendererChoice RenderTarget::Resolve(RendererChoice choice) {
    if (choice != RendererChoice::Auto) return choice;
    if (const char* forced = std::getenv("BM_RENDERER"); forced && *forced) {
        if (std::strcmp(forced, "gpu") == 0) return RendererChoice::Gpu;
        if (std::strcmp(forced, "software") == 0) return RendererChoice::Software;
        Log::Warning(std::string("BM_RENDERER takes gpu or software, not ") + forced);
    }
#ifdef __ANDROID__
    return RendererChoice::Gpu;
#endif
    // Without a GPU render node OpenGL is a software rasterizer that costs more start-up time
    // and memory than SDL's own renderer at window size, for no gain.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return RendererChoice::Gpu;
    return RendererChoice::Software;
}

RenderTarget::~RenderTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
}

Letterbox RenderTarget::FrameBox() const {
    // The window's size in output pixels, asked of the window: the renderer would answer with
    // a texture's size while one is its target (a capture).
    int ow = 0, oh = 0;
    SDL_GetWindowSizeInPixels(window_, &ow, &oh);
    return Letterbox::Fit(ow, oh, width_, height_);
}

void RenderTarget::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

DrawList::Placement RenderTarget::Placement() const {
    DrawList::Placement at;
    at.width = width_;
    at.height = height_;
    if (!window_) return at;
    Letterbox box = FrameBox();
    at.x = box.x;
    at.y = box.y;
    at.scale = width_ > 0 ? static_cast<float>(box.width) / static_cast<float>(width_) : 1;
    if (at.scale <= 0) at.scale = 1;
    // A software window is one surface that keeps its pixels; a GPU one swaps buffers.
    SDL_RendererInfo info{};
    at.keepsPixels =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return at;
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
