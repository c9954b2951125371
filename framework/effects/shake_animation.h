#pragma once
// Gives its object a short wobble after every quiet interval, forever, on game time.

#include "engine/core/component.h"

namespace bm {

class ShakeAnimation : public Component {
public:
    static constexpr float kStepLength = 0.2f;

    float interval = 10;

    void Fields(FieldReader& f) override;
    void Start() override;
};

}  // namespace bm
