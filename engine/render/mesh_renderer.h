#pragma once
// Meshes of vertices, triangle indices and per-vertex colours: MeshFilter holds one for its
// object, MeshRenderer draws it in the object's space, tinted by its colour.

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace bm {

struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices a triangle
    std::vector<Color> colors;   // one a vertex, or none for white
    Rect bounds;

    void Clear() {
        vertices.clear();
        triangles.clear();
        colors.clear();
        bounds = {};
    }
    void RecalculateBounds();
    // Unlit meshes have nothing to light; kept so code written for lit meshes reads the same.
    void RecalculateNormals() {}
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    void Fields(FieldReader& f) override;
};

class MeshRenderer : public Renderer {
public:
    Color color = Color::White();
    void Fields(FieldReader& f) override;
    void Draw(RenderContext& context) override;

private:
    bool warned_ = false;
};

}  // namespace bm
