#include "framework/effects/unscaled_time_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"

namespace bm {

void UnscaledTimeParticle::Fields(FieldReader& f) {
    f("particleSystem", particleSystem);
}

void UnscaledTimeParticle::Awake() {
    if (!particleSystem) particleSystem = gameObject()->GetComponent<ParticleSystem>();
}

void UnscaledTimeParticle::Update() {
    if (!particleSystem) return;
    if (Time::timeScale() < kStoppedBelow) {
        particleSystem->Simulate(Time::unscaledDeltaTime(), true, false);
        stepping_ = true;
    } else if (stepping_) {
        // Stepping by hand leaves the system paused; hand it back to its own clock.
        stepping_ = false;
        if (particleSystem->isPaused()) particleSystem->Play(true);
    }
}

}  // namespace bm
