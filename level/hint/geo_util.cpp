/*
 * Finds the bounds in one pass, widening a rectangle that starts inside out.
 */
#include "level/hint/geo_util.h"

#include <algorithm>

namespace bm {

std::array<Vec2, 4> GeoUtil::CalculateBounds(const std::vector<Vec2>& points) {
    constexpr float kMax = 3.4028235e38f;
    // The first point replaces all four values; an empty list leaves them inverted.
    float minX = kMax, minY = kMax, maxX = -kMax, maxY = -kMax;
    for (Vec2 p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {Vec2{minX, minY}, Vec2{maxX, minY}, Vec2{maxX, maxY}, Vec2{minX, maxY}};
}

}  // namespace bm
