/*
 * Evaluates cubic Beziers by repeated interpolation and walks along them in small steps, placing a
 * point each time the travelled distance reaches the spacing.
 */
#include "level/hint/path_info.h"

#include <cmath>

namespace bm {
namespace {
// Clamping matters because the sampling loop's last step can pass 1.
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, math::Clamp01(t));
}
}  // namespace

Vec2 Bezier::EvaluateQuadratic(Vec2 a, Vec2 b, Vec2 c, float t) {
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec2 Bezier::EvaluateCubic(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

// Neighbouring segments share an anchor: segment 1 uses points 3 to 6. Only the end anchor wraps,
// so with 9 points segment 2 uses 6, 7, 8 and 0.
std::array<Vec2, 4> PathInfo::GetPointsInSegment(int i) const {
    auto at = [&](int k) { return points[static_cast<size_t>(k)]; };
    return {at(i * 3), at(i * 3 + 1), at(i * 3 + 2), at(LoopIndex(i * 3 + 3))};
}

std::vector<Vec2> PathInfo::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    std::vector<Vec2> out;
    if (points.empty() || spacing <= 0) return out;
    out.push_back(points[0]);
    Vec2 previous = points[0];
    float distance = 0;
    for (int s = 0; s < NumSegments(); ++s) {
        auto p = GetPointsInSegment(s);
        float net =
            Vec2::Distance(p[0], p[1]) + Vec2::Distance(p[1], p[2]) + Vec2::Distance(p[2], p[3]);
        // A straight segment of length 1 gives 1 + 1/2 = 1.5, hence 15 steps at resolution 1.
        float estimated = Vec2::Distance(p[0], p[3]) + net / 2;
        int divisions = static_cast<int>(std::ceil(estimated * resolution * 10));
        // Coinciding points give no steps, and dividing by zero must be avoided.
        if (divisions <= 0) continue;
        float t = 0;
        while (t <= 1) {
            t += 1.0f / static_cast<float>(divisions);
            Vec2 q = Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
            distance += Vec2::Distance(previous, q);
            // One step may yield several points: distance 0.5 with spacing 0.2 places them 0.3 and
            // 0.1 back from q.
            while (distance >= spacing) {
                float overshoot = distance - spacing;
                Vec2 point = q + (previous - q).Normalized() * overshoot;
                out.push_back(point);
                distance = overshoot;
                previous = point;
            }
            previous = q;
        }
    }
    return out;
}

}  // namespace bm
