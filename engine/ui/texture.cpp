/*
 * Builds RGBA pixel buffers from a colour, an RGB image or a file, and edits them in place. Each
 * texture gets its own id, and every successful edit raises its version, so a holder of a copy can
 * tell from the two numbers whether it is stale. Edits that are refused leave the version alone.
 */
#include "engine/ui/texture.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/svg_gradients.h"

namespace bm {
namespace {
// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5, stored as 128.
std::uint8_t Byte(float c) {
    return static_cast<std::uint8_t>(math::Clamp01(c) * 255.f + 0.5f);
}
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace

// The buffer is sized from the clamped members, which works because they are declared before it.
// It starts zeroed, that is, transparent black.
Texture::Texture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      rgba_(static_cast<size_t>(width_) * height_ * 4),
      id_(NextId()) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
    std::shared_ptr<Texture> t(new Texture(width, height));
    for (size_t i = 0; i < t->rgba_.size(); i += 4) {
        t->rgba_[i] = Byte(fill.r);
        t->rgba_[i + 1] = Byte(fill.g);
        t->rgba_[i + 2] = Byte(fill.b);
        t->rgba_[i + 3] = Byte(fill.a);
    }
    return t;
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    std::shared_ptr<Texture> t(new Texture(image.width, image.height));
    size_t pixels = static_cast<size_t>(t->width_) * t->height_;
    // Too little data gives a texture of the right size that stays fully transparent, not null.
    if (image.rgb.size() < pixels * 3) return t;
    for (size_t i = 0; i < pixels; ++i) {
        t->rgba_[i * 4] = image.rgb[i * 3];
        t->rgba_[i * 4 + 1] = image.rgb[i * 3 + 1];
        t->rgba_[i * 4 + 2] = image.rgb[i * 3 + 2];
        t->rgba_[i * 4 + 3] = 255;
    }
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = LoadImageSurface(file);
    if (!loaded) {
        Log::Warning("could not load texture " + file.string());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    std::shared_ptr<Texture> t(new Texture(rgba->w, rgba->h));
    // Copied row by row because SDL may pad rows, making the pitch larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(&t->rgba_[static_cast<size_t>(y) * rgba->w * 4],
                   static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
    SDL_FreeSurface(rgba);
    return t;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetRgba(const std::uint8_t* rgba, size_t size) {
    // Bytes() leaves out any slack, so the expected size stays the same after a Rewrite has
    // enlarged the buffer.
    if (size != Bytes()) return;
    std::copy(rgba, rgba + size, rgba_.begin());
    ++version_;
}

bool Texture::Rewrite(size_t slack, const std::function<bool(std::uint8_t* rgba)>& write) {
    // Grows but never shrinks, so repeated calls with the same slack don't allocate again. Growing
    // can move the pixels, which invalidates spans taken earlier from rgba().
    if (rgba_.size() < Bytes() + slack) rgba_.resize(Bytes() + slack);
    if (!write(rgba_.data())) return false;
    ++version_;
    return true;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = Byte(c.r);
    p[1] = Byte(c.g);
    p[2] = Byte(c.b);
    p[3] = Byte(c.a);
    ++version_;
}

}  // namespace bm
