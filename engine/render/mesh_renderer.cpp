/*
 * Draws an object's mesh by transforming its vertices to pixels and passing on its triangles. The
 * vertices and indices come from the MeshFilter on the same object, so without a filter or a mesh
 * nothing is drawn. Bounds are not kept up to date by drawing or by field reading;
 * RecalculateBounds must be called after the vertices change.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/geometry.h"
#include "engine/template/field_reader.h"

namespace bm {

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from the first vertex, not from zero, keeps the origin out of the bounds when the
    // mesh lies away from it.
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (const Vec3& v : vertices) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

void MeshFilter::Fields(FieldReader& f) {
    f("vertices", mesh->vertices)("triangles", mesh->triangles)("colors", mesh->colors);
}

void MeshRenderer::Fields(FieldReader& f) {
    Renderer::Fields(f);
    f("color", color);
}

void MeshRenderer::Draw(RenderContext& ctx) {
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter || !filter->mesh) return;
    const Mesh& mesh = *filter->mesh;
    const Transform& t = transform();
    Geometry g;
    g.vertices.reserve(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Vertices beyond the end of the colour list count as white, so they show the plain tint.
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        g.Add(ctx.ToPixel(t.TransformPoint(mesh.vertices[i]).xy()), ToSdlColor(c));
    }
    int count = static_cast<int>(mesh.vertices.size());
    // An incomplete last triple is ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A bad index drops only its own triangle, and the warning is logged once per renderer
        // rather than at each frame.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            if (!warned_)
                Log::Warning("mesh on " + gameObject()->name() + " names a missing vertex");
            warned_ = true;
            continue;
        }
        g.Triangle(a, b, c);
    }
    g.Draw(*ctx.draw);
}

}  // namespace bm
