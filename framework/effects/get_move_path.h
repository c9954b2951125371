#pragma once
// Curved paths of flying coins and hints: a quadratic curve over a random control point.

#include <vector>

#include "engine/core/math.h"

namespace bm {

enum class ParticleMoveType { LeftUp = 0, Circle = 1 };

class GetMovePath {
public:
    static constexpr int kPointCount = 100;
    // 100 points from one step past startPos to endPos, the tail repeating endPos.
    static std::vector<Vec3> GetDiamondMovePath(Vec3 startPos, Vec3 endPos, ParticleMoveType type);
};

}  // namespace bm
