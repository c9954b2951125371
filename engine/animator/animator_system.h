#pragma once
// Steps every enabled animator after Update, by game time or, for those that ask, real time.

#include "engine/core/world.h"

namespace bm {

class AnimatorSystem : public EngineSystem {
public:
    void PostUpdate() override;
    bool Busy() const override;
};

}  // namespace bm
