#pragma once
// Triangles in target pixels for SDL_RenderGeometry, and the shapes built from them: polylines
// with joins and caps, and nine-sliced quads.

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace bm {

class DrawList;

SDL_Color ToSdlColor(Color c);

struct Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    int Add(Vec2 p, SDL_Color c, Vec2 uv = {}) {
        vertices.push_back({{p.x, p.y}, c, {uv.x, uv.y}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void Draw(DrawList& list, SDL_Texture* texture = nullptr) const;
};

struct PolylinePoint {
    Vec2 position;  // target pixels
    float width;    // target pixels
    Color color;
};

// A line through the points: mitred corners, or round ones with cornerVertices > 0; flat ends,
// or round ones with capVertices > 0 (not on a loop).
void AppendPolyline(Geometry& out, std::span<const PolylinePoint> points, bool loop,
                    int cornerVertices, int capVertices);

// A quad of the given corners (target pixels, in the order bottom left, bottom right, top
// right, top left) whose border strips keep their size: border in fractions of the quad's
// width and height (left, bottom, right, top) and of the texture (u and v from the top left).
struct SlicedBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};
void AppendSliced(Geometry& out, const Vec2 corners[4], SlicedBorder quad, SlicedBorder texture,
                  SDL_Color color, bool flipX, bool flipY);

}  // namespace bm
