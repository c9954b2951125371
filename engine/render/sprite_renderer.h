#pragma once
// Draws a sprite (a PNG, JPEG or SVG image resource) or, without one, a solid quad, centred on
// its object and sized in world units, with the object's rotation and scale, tinted by colour
// and alpha, flipped, and either stretched whole or nine-sliced (borders keep their size).

#include <vector>

#include "engine/render/renderer.h"

namespace bm {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // resource path under assets/, "" for a plain quad
    Color color = Color::White();
    Vec2 size{1, 1};  // world units at scale 1
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Sliced: border widths in the image's pixels (left, bottom, right, top), drawn at
    // pixelsPerUnit image pixels to a world unit.
    std::vector<float> border{0, 0, 0, 0};
    float pixelsPerUnit = 100;

    void Fields(FieldReader& f) override;
    void Draw(RenderContext& context) override;

    // The image's name without its folder ("Images/Circle" -> "Circle"), "" without one.
    std::string spriteName() const;
};

}  // namespace bm
