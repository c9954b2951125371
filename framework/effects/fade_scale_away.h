#pragma once
// A sprite that swells and drifts up while it flashes in and out once, on game time; it stays
// where it ends.

#include "engine/core/component.h"

namespace bm {

class FadeScaleAway : public Component {
public:
    void Start() override;
};

}  // namespace bm
