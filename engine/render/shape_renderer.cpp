/*
 * Turns a shape's settings into a list of corner points in local space, then into one batch of
 * triangles in pixels. Outline builds the points from the current fields on each call, so a
 * changed size or radius needs no refresh. Draw carries them through the object's transform and
 * the camera's pixel mapping, then adds the fill and the border to a shared Geometry.
 */
#include "engine/render/shape_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/geometry.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Both end angles are included, so this appends steps + 1 points; steps must be at least 1, as it
// is the divisor.
void Arc(std::vector<Vec2>& out, Vec2 centre, Vec2 radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
    }
}

}  // namespace

template <>
struct EnumNames<ShapeKind> {
    static constexpr std::pair<const char*, ShapeKind> kNames[] = {
        {"Rectangle", ShapeKind::Rectangle},
        {"Ellipse", ShapeKind::Ellipse},
        {"Polygon", ShapeKind::Polygon}};
};

void ShapeRenderer::Fields(FieldReader& f) {
    Renderer::Fields(f);
    f("shape", shape)("size", size)("cornerRadius", cornerRadius)("points", points)(
        "fillColor", fillColor)("outlineColor", outlineColor)("outlineWidth", outlineWidth)(
        "segments", segments);
}

std::vector<Vec2> ShapeRenderer::Outline() const {
    std::vector<Vec2> out;
    Vec2 h{size.x / 2, size.y / 2};
    // Fewer than three segments would give an ellipse no area, and zero would divide by zero
    // below.
    int steps = std::max(segments, 3);
    switch (shape) {
        case ShapeKind::Polygon:
            return points;
        case ShapeKind::Ellipse:
            for (int i = 0; i < steps; ++i) {
                float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
                out.push_back({h.x * std::cos(a), h.y * std::sin(a)});
            }
            return out;
        case ShapeKind::Rectangle: {
            // A size of {2, 1} with cornerRadius 0.8 gives r = 0.5. The absolute values keep the
            // upper bound from going negative, which std::clamp does not allow.
            float r = std::clamp(cornerRadius, 0.f, std::min(std::abs(h.x), std::abs(h.y)));
            if (r <= 0) return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            // The default 32 segments give 8 steps, so 9 points a corner and 36 in all; the
            // straight sides are the gaps between arcs.
            int quarter = std::max(steps / 4, 1);
            Arc(out, {h.x - r, -h.y + r}, {r, r}, -kPi / 2, 0, quarter);
            Arc(out, {h.x - r, h.y - r}, {r, r}, 0, kPi / 2, quarter);
            Arc(out, {-h.x + r, h.y - r}, {r, r}, kPi / 2, kPi, quarter);
            Arc(out, {-h.x + r, -h.y + r}, {r, r}, kPi, 3 * kPi / 2, quarter);
            return out;
        }
    }
    return out;
}

void ShapeRenderer::Draw(RenderContext& ctx) {
    std::vector<Vec2> local = Outline();
    if (local.size() < 3) return;
    const Transform& t = transform();
    std::vector<Vec2> pixels;
    pixels.reserve(local.size());
    Vec2 centre;
    for (Vec2 p : local) {
        pixels.push_back(ctx.ToPixel(t.TransformPoint({p.x, p.y, 0}).xy()));
        centre = centre + pixels.back();
    }
    // The mean of the corners lies inside any convex outline, wherever the object's origin is.
    centre = centre * (1.0f / static_cast<float>(pixels.size()));
    Geometry g;
    if (fillColor.a > 0) {
        // A fan from the centre: enough for the convex outlines drawn here.
        SDL_Color fill = ToSdlColor(fillColor);
        int middle = g.Add(centre, fill);
        int first = static_cast<int>(g.vertices.size());
        for (Vec2 p : pixels) g.Add(p, fill);
        int count = static_cast<int>(pixels.size());
        // The modulo closes the fan: with four corners the last triangle joins corner 3 to corner
        // 0.
        for (int i = 0; i < count; ++i) g.Triangle(middle, first + i, first + (i + 1) % count);
    }
    if (outlineWidth > 0 && outlineColor.a > 0) {
        std::vector<PolylinePoint> line;
        line.reserve(pixels.size());
        // The width scales with the camera only, so enlarging the object does not thicken its
        // border.
        for (Vec2 p : pixels) line.push_back({p, outlineWidth * ctx.pixelsPerUnit, outlineColor});
        AppendPolyline(g, line, true, 0, 0);
    }
    g.Draw(*ctx.draw);
}

}  // namespace bm
