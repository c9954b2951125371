#pragma once
// The ball of the classic home's launch animation: pushed on along the logo each time it lands,
// it ends the animation when it reaches the finish.

#include "engine/core/component.h"

namespace bm {

class HomeBall : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace bm
