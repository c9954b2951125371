#pragma once
// Plane geometry helpers for hint paths.

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace bm {

struct GeoUtil {
    // The corners of the points' axis-aligned bounding rectangle: (minX, minY), (maxX, minY),
    // (maxX, maxY), (minX, maxY).
    static std::array<Vec2, 4> CalculateBounds(const std::vector<Vec2>& points);
};

}  // namespace bm
