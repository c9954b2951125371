#pragma once
// A row of three star images showing a number of stars (0 to 3).

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class UiImage;

class PlayerStar : public Component {
public:
    Weak<UiImage> star1;
    Weak<UiImage> star2;
    Weak<UiImage> star3;

    void Fields(FieldReader& f) override;
    void SetStarCount(int stars);
};

}  // namespace bm
