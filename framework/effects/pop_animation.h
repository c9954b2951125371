#pragma once
// Pops its object in on game time: hidden when it wakes, then after a pause it grows a little
// past its size and settles.

#include "engine/core/component.h"

namespace bm {

class PopAnimation : public Component {
public:
    float duration = 0.2f;
    float delayTime = 0.4f;
    float startScale = 0;
    float scaleValue = 1;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
};

}  // namespace bm
