#pragma once
// Splits a simple polygon outline into convex pieces the physics engine accepts.

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bm {

// Convex pieces of at most maxVertices points each, counter-clockwise, covering the outline
// (any winding). Repeated and collinear points are dropped first; a degenerate outline gives
// nothing, and an outline that crosses itself gives the pieces found before the crossing.
std::vector<std::vector<Vec2>> DecomposeConvex(std::span<const Vec2> outline, int maxVertices);

// Twice the signed area: positive for a counter-clockwise outline.
float SignedArea2(std::span<const Vec2> outline);

}  // namespace bm
