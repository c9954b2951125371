#pragma once
// Pixels made or loaded at run time for raw images: a screenshot read from a file, a surface
// the game draws into. Kept in memory, independent of any renderer; the UI uploads a texture
// when it is first drawn and again after each change.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bm {

struct Image;

class Texture : public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color::Clear());
    static std::shared_ptr<Texture> FromImage(const Image& image);
    // Decoded by content; null (and a log line) when missing or unreadable.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows top to bottom, 4 bytes a pixel (R, G, B, A).
    std::span<const std::uint8_t> rgba() const { return {rgba_.data(), Bytes()}; }
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Replaces every pixel at once (a video frame); ignored unless the size matches.
    void SetRgba(const std::uint8_t* rgba, size_t size);
    // Rewrites every pixel in place, with no copy between (a video frame): write fills the rows
    // and may run up to slack bytes past the last one. It says whether it wrote; only then has
    // the texture changed.
    bool Rewrite(size_t slack, const std::function<bool(std::uint8_t* rgba)>& write);

    std::uint64_t id() const { return id_; }
    std::uint64_t version() const { return version_; }

private:
    Texture(int width, int height);
    size_t Bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;  // the pixels, then any slack a writer asked for
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace bm
