#pragma once
// An RGB image in memory: what a screen capture gives and what screenshot files hold.
// Files are decoded by their content, not their name (a ".png" may hold JPEG bytes).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace bm {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

    Color Pixel(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;
    bool SaveJpg(const std::filesystem::path& file, int quality = 90) const;
    static std::optional<Image> Load(const std::filesystem::path& file);
};

}  // namespace bm
