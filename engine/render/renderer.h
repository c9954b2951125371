#pragma once
// Base of everything drawn in the world, with its place in the sorting layers and orders, and
// the context a renderer draws into.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

struct SDL_Renderer;

namespace bm {

class Camera;
class DrawList;
class TextureCache;

struct RenderContext {
    SDL_Renderer* sdl = nullptr;  // for making textures; draw calls go to draw
    DrawList* draw = nullptr;
    const Camera* camera = nullptr;
    TextureCache* textures = nullptr;
    Rect pixelRect;       // the camera's viewport in target pixels, origin top left
    Vec2 cameraPosition;  // world position at the viewport's centre
    float pixelsPerUnit = 1;

    // World point to target pixel (y grows downwards on the target).
    Vec2 ToPixel(Vec2 world) const {
        return {pixelRect.x + pixelRect.width / 2 + (world.x - cameraPosition.x) * pixelsPerUnit,
                pixelRect.y + pixelRect.height / 2 - (world.y - cameraPosition.y) * pixelsPerUnit};
    }
};

// Sorting layers by name, drawn in the order they were declared ("Default" first).
class SortingLayers {
public:
    static int Order(const std::string& name);
    static void Declare(const std::string& name);
};

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void Fields(FieldReader& f) override;
    virtual void Draw(RenderContext& context) = 0;
    // Still changing on its own (particles alive, a trail fading): keeps frames coming.
    virtual bool Animating() const { return false; }
};

}  // namespace bm
