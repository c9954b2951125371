#pragma once
// Moves its object to where finger 0 touches, in world units of the main camera. The sample
// scene uses it to show that touches reach the world.

#include "engine/core/component.h"

namespace bm {

class FingerFollower : public Component {
public:
    void Update() override;
};

}  // namespace bm
