#pragma once
// An orthographic camera. The visible half width is fixed in world units (5.4 for the game) on
// every screen shape; the visible height follows from the screen's aspect.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class Camera : public Component {
public:
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float halfWidth = 5.4f;
    float depth = 0;
    unsigned cullingMask = ~0u;
    Rect viewport{0, 0, 1, 1};  // in fractions of the screen, origin bottom left

    void Fields(FieldReader& f) override;

    // Half the visible height in world units.
    float orthographicSize() const;
    Rect pixelRect() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
};

}  // namespace bm
