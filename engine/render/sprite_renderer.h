#pragma once
// Draws a sprite (an image resource) or, without one, a solid quad, centred on its object and
// sized in world units, with the object's rotation and scale.

#include "engine/render/renderer.h"

namespace bm {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // resource path under assets/, "" for a plain quad
    Color color = Color::White();
    Vec2 size{1, 1};  // world units at scale 1
    bool flipX = false;
    bool flipY = false;

    void Fields(FieldReader& f) override;
    void Draw(RenderContext& context) override;
};

}  // namespace bm
