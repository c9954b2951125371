#pragma once
// A 2D cubic Bezier spline in world units (anchor, control, control, anchor, ...) and its
// sampling into evenly spaced points, as hint paths are drawn and swapped in.

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace bm {

struct Bezier {
    static Vec2 EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t);
    static Vec2 EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t);
};

struct PathInfo {
    std::vector<Vec2> points;
    bool isClosed = false;
    bool autoSetControlPoints = false;

    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints() / 3; }
    int LoopIndex(int i) const { return (i + NumPoints()) % NumPoints(); }
    std::array<Vec2, 4> GetPointsInSegment(int i) const;

    // Points spacing apart along the path, from its first anchor; the distance carries over
    // from one segment to the next.
    std::vector<Vec2> CalculateEvenlySpacedPoints(float spacing, float resolution = 1) const;
};

}  // namespace bm
