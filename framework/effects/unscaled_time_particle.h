#pragma once
// Keeps a particle system moving on real time while play is stopped (time scale 0), as under
// a paused dialog; it runs on its own clock again once play goes on.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class ParticleSystem;

class UnscaledTimeParticle : public Component {
public:
    static constexpr float kStoppedBelow = 0.01f;

    Weak<ParticleSystem> particleSystem;  // the object's own when not set

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    bool stepping_ = false;
};

}  // namespace bm
