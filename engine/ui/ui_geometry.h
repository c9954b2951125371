#pragma once
// Plane geometry shared by UI drawing and hit testing: the affine map from an element's own
// space to target pixels, and pixel rectangles.

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace bm {

// p -> origin + ex * p.x + ey * p.y
struct UiAffine {
    Vec2 origin;
    Vec2 ex{1, 0};
    Vec2 ey{0, 1};

    Vec2 Apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    // The point that maps to `to`; false when the map is flat.
    bool Inverse(Vec2 to, Vec2& from) const {
        float det = Vec2::Cross(ex, ey);
        if (std::abs(det) < 1e-12f) return false;
        Vec2 d = to - origin;
        from = {Vec2::Cross(d, ey) / det, Vec2::Cross(ex, d) / det};
        return true;
    }
    // This map after `inner` (inner's space -> this map's input space).
    UiAffine Compose(const UiAffine& inner) const {
        return {Apply(inner.origin), ex * inner.ex.x + ey * inner.ex.y,
                ex * inner.ey.x + ey * inner.ey.y};
    }
};

// Pixel rectangles with the origin at the top left.
inline Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The pixel bounds of a local rectangle under a map.
inline Rect Bounds(const UiAffine& m, const Rect& local) {
    Vec2 p[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.width, local.y}),
                 m.Apply({local.x, local.y + local.height}),
                 m.Apply({local.x + local.width, local.y + local.height})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Where content sits in a rectangle: texts, and children of layout groups.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline float AnchorX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
inline float AnchorY(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

inline bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace bm
