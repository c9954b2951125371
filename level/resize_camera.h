#pragma once
// Sizes the level camera so that every screen shape shows the same world width (10.8 units),
// and tells the registry the view's half width and half height.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Camera;

class ResizeCamera : public Component {
public:
    Weak<Camera> myCamera;

    void Awake() override;
};

}  // namespace bm
