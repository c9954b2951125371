#pragma once
// SVG gradients put in the form SDL_image's rasterizer reads as the SVG means them. A gradient in
// bounding-box units (the default) gives its coordinates as fractions of the shape's box, but
// the rasterizer takes a number without a unit as user-space pixels: x2="1" then spans one
// pixel and the shape shows only its last stop (often a clear one). Such numbers are rewritten
// as percentages of the box, which it reads right.

#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace bm {

// The SVG text with every bounding-box gradient's bare coordinates as percentages (a gradient
// that names another by href takes its units from it); the rest is left as it is.
std::string BoundingBoxGradientsAsPercent(std::string_view svg);

// An image file decoded by its content; an SVG is rasterized at width x height (0 x 0: its own
// size) with its gradients mended first. Null when the file cannot be read or decoded.
SDL_Surface* LoadImageSurface(const std::filesystem::path& file, int width = 0, int height = 0);

}  // namespace bm
