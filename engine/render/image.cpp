/*
 * Moves pictures between a tightly packed RGB byte array and image files, with SDL surfaces as the
 * step between. Saving wraps the array in a surface and encodes it; loading decodes to a surface,
 * converts it to RGB and copies the rows out. Failures come back as false or an empty optional.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace bm {
namespace {
// The surface borrows the image's bytes, so the image must outlive it, and freeing the surface
// leaves them alone.
SDL_Surface* AsSurface(const Image& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgb.data()),
                                              image.width, image.height, 24, image.width * 3,
                                              SDL_PIXELFORMAT_RGB24);
}
void MakeParent(const std::filesystem::path& file) {
    // With an error code a failure here does not throw.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
}
}  // namespace

Color Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // For a width of 10, pixel (2, 1) starts at byte 36.
    const std::uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
}

bool Image::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* s = AsSurface(*this);
    if (!s) return false;
    MakeParent(file);
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("could not write " + file.string() + ": " + IMG_GetError());
    return ok;
}

bool Image::SaveJpg(const std::filesystem::path& file, int quality) const {
    SDL_Surface* s = AsSurface(*this);
    if (!s) return false;
    MakeParent(file);
    bool ok = IMG_SaveJPG(s, file.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("could not write " + file.string() + ": " + IMG_GetError());
    return ok;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    // A file that cannot be opened gives an empty result without a log line, unlike one that
    // cannot be decoded.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return std::nullopt;
    // No type hint: the loader looks at the bytes.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    // The 1 passed above makes the loader close rw even when decoding fails.
    if (!loaded) {
        Log::Warning("could not decode image " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return std::nullopt;
    Image image;
    image.width = rgb->w;
    image.height = rgb->h;
    image.rgb.resize(static_cast<size_t>(rgb->w) * rgb->h * 3);
    // Copied row by row because a surface may pad its rows: pitch can exceed the 3 bytes per pixel
    // that rgb holds.
    for (int y = 0; y < rgb->h; ++y)
        SDL_memcpy(&image.rgb[static_cast<size_t>(y) * rgb->w * 3],
                   static_cast<std::uint8_t*>(rgb->pixels) + y * rgb->pitch, rgb->w * 3);
    SDL_FreeSurface(rgb);
    return image;
}

}  // namespace bm
