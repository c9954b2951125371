#pragma once
// One object of a canvas tree as the walk over it sees it: where its space lands in target
// pixels, the group alpha and flags it inherits, and the clip of the masks above it.

#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace bm {

class GameObject;
class RectTransform;
class Graphic;

struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for a plain object inside a canvas
    UiAffine toPixel;               // own space to target pixels (origin top left)
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;                   // target pixels, when clipped
    Graphic* graphic = nullptr;  // the object's enabled graphic, if any
    bool drawGraphic = true;     // false for a mask that hides its own graphic
    float pixelScale = 1;        // the canvas's pixels per unit
};

}  // namespace bm
