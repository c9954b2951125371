/*
 * Records the object's position as it moves and draws the kept points as a line whose width and
 * colour follow each point's age. Points are added at the back with the current time, so expiry
 * only has to look at the front; both LateUpdate and Draw expire old points before using the rest.
 */
#include "engine/render/trail_renderer.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/geometry.h"
#include "engine/template/field_reader.h"

namespace bm {

void TrailRenderer::Fields(FieldReader& f) {
    Renderer::Fields(f);
    f("time", time)("minVertexDistance", minVertexDistance)("startWidth", startWidth)(
        "endWidth", endWidth)("startColor", startColor)("endColor", endColor)(
        "numCornerVertices", numCornerVertices)("numCapVertices", numCapVertices)("emitting",
                                                                                  emitting);
}

void TrailRenderer::OnEnable() {
    // Otherwise a trail enabled again elsewhere would be joined to its old place.
    points_.clear();
}

void TrailRenderer::Forget(double now) {
    // With time 5 and now 12, a point from 6 goes and one from 7 stays.
    while (!points_.empty() && (time <= 0 || now - points_.front().time > time))
        points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    Forget(now);
    if (!emitting || time <= 0) return;
    Vec2 here = transform().position().xy();
    // Distance is measured from the last recorded point, so slow movement adds up until it is
    // enough.
    if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::Draw(RenderContext& ctx) {
    double now = Time::time();
    Forget(now);
    if (points_.empty()) return;
    // Newest first: the head is where the object is now.
    std::vector<PolylinePoint> line;
    line.reserve(points_.size() + 1);
    Vec2 head = transform().position().xy();
    auto add = [&](Vec2 p, double at) {
        // The share of its life a point has used: aged 2 of 5 seconds it is 0.4, giving a width of
        // 0.6 between 1 and 0.
        float f = time > 0 ? static_cast<float>((now - at) / time) : 1.f;
        f = math::Clamp01(f);
        line.push_back({ctx.ToPixel(p), math::Lerp(startWidth, endWidth, f) * ctx.pixelsPerUnit,
                        Color::Lerp(startColor, endColor, f)});
    };
    // Without emission the line starts at the last recorded point.
    if (emitting) add(head, now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->time);
    Geometry g;
    AppendPolyline(g, line, false, numCornerVertices, numCapVertices);
    g.Draw(*ctx.draw);
}

}  // namespace bm
