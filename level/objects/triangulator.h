#pragma once
// Cuts a simple polygon (either winding, convex or not) into triangles by clipping ears; the
// indices point into the points it was given, three a triangle.

#include <vector>

#include "engine/core/math.h"

namespace bm {

class Triangulator {
public:
    explicit Triangulator(std::vector<Vec2> points) : m_points(std::move(points)) {}

    // On a polygon with no ear left (not simple, or repeated or collinear points) it returns
    // the triangles found so far; complete() then reads false.
    std::vector<int> Triangulate();
    bool complete() const { return complete_; }

private:
    float Area() const;
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);

    std::vector<Vec2> m_points;
    bool complete_ = true;
};

}  // namespace bm
