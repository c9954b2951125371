// Hint paths: Bezier evaluation and the even sampling that hint lines and dots are built from.
#include "level/hint/path_info.h"

#include <gtest/gtest.h>

namespace bm {
namespace {

// A straight segment from a to b with its control points on the line.
PathInfo Straight(std::vector<Vec2> anchors) {
    PathInfo path;
    for (size_t i = 0; i < anchors.size(); ++i) {
        if (i > 0) {
            Vec2 a = anchors[i - 1], b = anchors[i];
            path.points.push_back(Vec2::Lerp(a, b, 1.f / 3));
            path.points.push_back(Vec2::Lerp(a, b, 2.f / 3));
        }
        path.points.push_back(anchors[i]);
    }
    return path;
}

TEST(PathInfoTest, CubicEvaluationClampsItsParameter) {
    Vec2 a{0, 0}, b{0, 1}, c{1, 1}, d{1, 0};
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 0), a);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1), d);
    EXPECT_EQ(Bezier::EvaluateCubic(a, b, c, d, 1.3f), d) << "a t past 1 gives the end anchor";
    Vec2 mid = Bezier::EvaluateCubic(a, b, c, d, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 0.75f);
}

TEST(PathInfoTest, SamplesAreEvenlySpacedAndCarryAcrossSegments) {
    // Two straight segments meeting at a right angle, 1.1 and 0.85 long.
    PathInfo path = Straight({{0, 0}, {1.1f, 0}, {1.1f, 0.85f}});
    EXPECT_EQ(path.NumSegments(), 2);
    auto points = path.CalculateEvenlySpacedPoints(0.2f, 2);
    // The first anchor, then one point every 0.2 along the way; the end anchor is off the
    // spacing and left out.
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(points[0], (Vec2{0, 0}));
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_NEAR(points[i].x, 0.2f * i, 1e-3) << i;
        EXPECT_NEAR(points[i].y, 0, 1e-5) << i;
    }
    // 0.1 of the first segment carries over: the next point is 0.1 up the second.
    EXPECT_NEAR(points[6].x, 1.1f, 1e-3);
    EXPECT_NEAR(points[6].y, 0.1f, 1e-3);
    EXPECT_NEAR(points[9].y, 0.7f, 1e-3);
}

TEST(PathInfoTest, AClosedPathWrapsToItsFirstAnchorAndAnEmptyOneGivesNothing) {
    PathInfo closed = Straight({{0, 0}, {1, 0}, {1, 1}});
    closed.points.push_back({2.f / 3, 2.f / 3});  // control points of the closing segment
    closed.points.push_back({1.f / 3, 1.f / 3});
    closed.isClosed = true;
    EXPECT_EQ(closed.NumSegments(), 3);
    EXPECT_EQ(closed.GetPointsInSegment(2)[3], (Vec2{0, 0}));
    auto points = closed.CalculateEvenlySpacedPoints(0.25f, 2);
    // 3.41 long: the last point lies 0.16 before the start, on the way back to it.
    EXPECT_NEAR(points.back().x, points.back().y, 1e-3);
    EXPECT_NEAR(points.back().x, 0.116f, 2e-3);
    EXPECT_TRUE(PathInfo{}.CalculateEvenlySpacedPoints(0.2f, 2).empty());
}

}  // namespace
}  // namespace bm
