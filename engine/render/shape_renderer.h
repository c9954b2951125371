#pragma once
// Draws a flat 2D shape in its object's space: a rectangle (corners rounded or not), an ellipse
// or a convex polygon, filled in one colour and optionally outlined, for props that are drawn
// rather than painted into an image (their colours can then change at run time).

#include <vector>

#include "engine/render/renderer.h"

namespace bm {

enum class ShapeKind { Rectangle, Ellipse, Polygon };

class ShapeRenderer : public Renderer {
public:
    ShapeKind shape = ShapeKind::Rectangle;
    Vec2 size{1, 1};           // rectangle and ellipse, world units at scale 1
    float cornerRadius = 0;    // rectangle, clamped to half the shorter side
    std::vector<Vec2> points;  // polygon, convex, in local space
    Color fillColor = Color::White();
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  // world units; 0 draws no outline
    int segments = 32;       // ellipse (a rounded corner gets a quarter of them)

    void Fields(FieldReader& f) override;
    void Draw(RenderContext& context) override;

    // The outline in local space, counter-clockwise, without repeating the first point.
    std::vector<Vec2> Outline() const;
};

}  // namespace bm
