#pragma once
// Clips the children of its object to its rectangle (its bounds on screen when turned). Mask
// also draws its own graphic unless told not to; RectMask2D has none of its own to show.

#include "engine/core/component.h"

namespace bm {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
    void Fields(FieldReader& f) override;
};

class RectMask2D : public Component {};

}  // namespace bm
