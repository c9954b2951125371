/*
 * Bends the straight line from start to end by pushing its midpoint aside at random, then samples
 * the curve by interpolating twice. Only x and y count; z comes out as 0.
 */
#include "framework/effects/get_move_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace bm {

std::vector<Vec3> GetMovePath::GetDiamondMovePath(Vec3 startPos, Vec3 endPos,
                                                  ParticleMoveType type) {
    Vec2 s{startPos.x, startPos.y};
    Vec2 e{endPos.x, endPos.y};
    float dx = e.x - s.x, dy = e.y - s.y;
    float h = std::sqrt(dx * dx + dy * dy) / 2;
    Vec2 mid{(s.x + e.x) / 2, (s.y + e.y) / 2};
    Vec2 offset;
    if (type == ParticleMoveType::Circle) {
        offset = {Random::Range(-h / 2, h / 2), Random::Range(-h / 2, h / 2)};
    } else {
        // Pushes left and up: for a distance of 8, h is 4, so x falls in -4 to -1 and y in 1 to 4.
        offset = {Random::Range(-h, -h / 4), Random::Range(h / 4, h)};
    }
    Vec2 p{mid.x + offset.x, mid.y + offset.y};
    float n = Random::Range(25.0f, 50.0f);
    std::vector<Vec3> points;
    points.reserve(kPointCount);
    for (int k = 0; k < kPointCount; ++k) {
        // With n = 40 the first t is 0.025, and from k = 39 on it stays at 1.
        float t = std::min((k + 1) / n, 1.0f);
        Vec2 a{s.x + (p.x - s.x) * t, s.y + (p.y - s.y) * t};
        Vec2 b{p.x + (e.x - p.x) * t, p.y + (e.y - p.y) * t};
        points.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
    }
    return points;
}

}  // namespace bm
