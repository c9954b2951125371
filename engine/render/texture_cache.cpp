#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/svg_gradients.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {
constexpr int kSizeStep = 32;      // SVG rasterizations come in steps of this many pixels
constexpr int kMaxRaster = 4096;   // and never larger than this
constexpr size_t kSizesKept = 4;   // per image
constexpr float kScreensKept = 2;  // art up to this many screens of pixels keeps its own size

struct Look {
    bool opaque = false;
    OneColourPart plain;  // empty: no part of one colour
};

// Whether every pixel of the surface is fully opaque, and how much of it, from its top left
// corner, is one opaque colour: art rasterized at a size off its own shape ends in a row or
// column of partly covered pixels.
Look LookAt(SDL_Surface* surface) {
    Look look;
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) {
        look.opaque = !f->Amask;
        return look;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return look;
    const int w = surface->w, h = surface->h;
    auto at = [&](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                               y * surface->pitch)[x];
    };
    const Uint32 first = at(0, 0);
    bool inner = (first & f->Amask) == f->Amask, column = inner, row = inner, corner = true;
    look.opaque = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 p = at(x, y);
            if ((p & f->Amask) != f->Amask) look.opaque = false;
            if (p == first) continue;
            if (x < w - 1 && y < h - 1)
                inner = false;
            else if (x == w - 1 && y < h - 1)
                column = false;
            else if (y == h - 1 && x < w - 1)
                row = false;
            else
                corner = false;
        }
    if (!corner && column && row) row = false;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!inner || w < 2 || h < 2) return look;
    look.plain.width = column ? w : w - 1;
    look.plain.height = row ? h : h - 1;
    SDL_GetRGBA(first, f, &look.plain.color.r, &look.plain.color.g, &look.plain.color.b,
                &look.plain.color.a);
    return look;
}

SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface, Look* seen = nullptr) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // An opaque picture (a backdrop) is copied rather than blended: the same pixels for much
    // less work; DrawList blends it while it is drawn faded.
    Look look = texture ? LookAt(surface) : Look{};
    SDL_FreeSurface(surface);
    // A new texture may take the address of one freed before.
    DrawList::TexturePixelsChanged();
    if (texture)
        SDL_SetTextureBlendMode(texture, look.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (seen) *seen = look;
    return texture;
}

int RoundUp(float pixels) {
    int p = static_cast<int>(std::ceil(std::max(pixels, 1.f) / kSizeStep)) * kSizeStep;
    return std::min(p, kMaxRaster);
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [path, info] : textures_)
        if (info.texture) SDL_DestroyTexture(info.texture);
    for (auto& [path, sizes] : rasterized_)
        for (auto& s : sizes) SDL_DestroyTexture(s.texture);
    if (softDisc_) SDL_DestroyTexture(softDisc_);
}

const TextureInfo& TextureCache::Info(const std::string& resourcePath) {
    if (auto it = textures_.find(resourcePath); it != textures_.end()) return it->second;
    TextureInfo info;
    if (auto file = Resources::ImageFile(resourcePath)) {
        if (SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb")) {
            info.vector = IMG_isSVG(rw);
            SDL_RWclose(rw);
            Look look;
            info.texture = ToTexture(renderer_, LoadImageSurface(*file), &look);
            Remember(info.texture, look.plain);
        }
        if (info.texture)
            SDL_QueryTexture(info.texture, nullptr, nullptr, &info.width, &info.height);
        else
            Log::Warning("could not decode image " + file->string());
    }
    return textures_[resourcePath] = info;
}

SDL_Texture* TextureCache::Get(const std::string& resourcePath) {
    return Info(resourcePath).texture;
}

SDL_Texture* TextureCache::Get(const std::string& resourcePath, float pixelWidth,
                               float pixelHeight) {
    const TextureInfo& info = Info(resourcePath);
    if (!info.vector || !info.texture) return info.texture;
    float wantW = std::fabs(pixelWidth) * outputScale_,
          wantH = std::fabs(pixelHeight) * outputScale_;
    // Art much larger than the window (a backdrop many screens tall) is rasterized at the
    // window's size and drawn scaled up: at its own size it would take hundreds of megabytes.
    float screenW = static_cast<float>(Screen::width()) * outputScale_,
          screenH = static_cast<float>(Screen::height()) * outputScale_;
    float fit = 1;
    if (wantW * wantH > kScreensKept * screenW * screenH)
        fit = std::min(screenW / wantW, screenH / wantH);
    int w = RoundUp(wantW * fit), h = RoundUp(wantH * fit);
    auto& sizes = rasterized_[resourcePath];
    for (auto& s : sizes)
        if (s.width == w && s.height == h) {
            s.usedInFrame = frame_;
            return s.texture;
        }
    auto file = Resources::ImageFile(resourcePath);
    Look look;
    SDL_Texture* texture =
        file ? ToTexture(renderer_, LoadImageSurface(*file, w, h), &look) : nullptr;
    Remember(texture, look.plain);
    if (!texture) return info.texture;
    if (sizes.size() >= kSizesKept) {
        // The frame being recorded still draws with what it was handed: make room with the
        // size left unused longest, and with none of this frame's.
        auto oldest = std::min_element(
            sizes.begin(), sizes.end(),
            [](const Sized& a, const Sized& b) { return a.usedInFrame < b.usedInFrame; });
        if (oldest->usedInFrame != frame_) {
            plain_.erase(oldest->texture);
            SDL_DestroyTexture(oldest->texture);
            sizes.erase(oldest);
        }
    }
    sizes.push_back({w, h, texture, frame_});
    return texture;
}

void TextureCache::Remember(SDL_Texture* texture, const OneColourPart& plain) {
    if (texture && plain.width > 0 && plain.height > 0) plain_[texture] = plain;
}

OneColourPart TextureCache::OneColour(SDL_Texture* texture) const {
    auto it = plain_.find(texture);
    return it == plain_.end() ? OneColourPart{} : it->second;
}

SDL_Texture* TextureCache::SoftDisc() {
    if (softDisc_) return softDisc_;
    constexpr int kSize = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((1 - d) / 0.25f, 0.f, 1.f);
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<Uint8>(a * 255 + 0.5f);
        }
    softDisc_ = ToTexture(renderer_, s);
    return softDisc_;
}

}  // namespace bm
