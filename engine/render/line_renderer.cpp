/*
 * Draws the stored positions as one polyline whose geometry is rebuilt at each Draw. Positions
 * become world points, the distance covered along them sets each point's width and colour, and
 * AppendPolyline turns the result into geometry for the draw list. The position accessors tolerate
 * indices out of range: reads give the origin and writes are ignored.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/geometry.h"
#include "engine/template/field_reader.h"

namespace bm {

void LineRenderer::Fields(FieldReader& f) {
    Renderer::Fields(f);
    f("positions", positions_)("useWorldSpace", useWorldSpace)("loop", loop)(
        "startWidth", startWidth)("endWidth", endWidth)("startColor", startColor)(
        "endColor", endColor)("numCornerVertices", numCornerVertices)("numCapVertices",
                                                                      numCapVertices);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    Vec3 fill = positions_.empty() ? Vec3{} : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(RenderContext& ctx) {
    if (positions_.empty()) return;
    const Transform& t = transform();
    std::vector<Vec2> world;
    world.reserve(positions_.size() + 1);
    for (const Vec3& p : positions_)
        world.push_back(useWorldSpace ? p.xy() : t.TransformPoint(p).xy());
    // Repeating the first point makes the closing segment count towards the length, so the blend
    // reaches its end values back at the start.
    if (loop && world.size() > 2) world.push_back(world.front());
    float total = 0;
    for (size_t i = 1; i < world.size(); ++i) total += Vec2::Distance(world[i - 1], world[i]);
    std::vector<PolylinePoint> points;
    points.reserve(world.size());
    float along = 0;
    for (size_t i = 0; i < world.size(); ++i) {
        if (i > 0) along += Vec2::Distance(world[i - 1], world[i]);
        // Points at distances 0, 1 and 4 get 0, 0.25 and 1. If all points coincide, the total is 0
        // and the start values apply throughout.
        float f = total > 0 ? along / total : 0;
        points.push_back({ctx.ToPixel(world[i]),
                          math::Lerp(startWidth, endWidth, f) * ctx.pixelsPerUnit,
                          Color::Lerp(startColor, endColor, f)});
    }
    Geometry g;
    AppendPolyline(g, points, loop, numCornerVertices, numCapVertices);
    g.Draw(*ctx.draw);
}

}  // namespace bm
