/*
 * Rewrites the velocity of the live particles each frame so that a particle's age decides which
 * waypoint segment it follows. Awake fits the lifetime to the path and makes this object the
 * simulation frame; Update copies the particles into buffer_, changes them and hands them back. It
 * runs only while both IsApprove and IsPath are set, and SwitchOff clears the two.
 */
#include "level/objects/particle_path.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"

namespace bm {

void ParticlePath::Fields(FieldReader& f) {
    f("IsApprove", IsApprove)("IsPath", IsPath)("Waypoints", Waypoints)("PS", PS)("Speed", Speed);
}

void ParticlePath::SwitchOff() {
    IsApprove = false;
    IsPath = false;
}

void ParticlePath::ApplyLifetime() {
    // Each waypoint gets a slot of Speed seconds: 4 waypoints at Speed 2 give a lifetime of 8.
    if (ParticleSystem* ps = PS.Get())
        ps->startLifetime = Speed * static_cast<float>(Waypoints.size());
    _oldSpeed = Speed;
}

void ParticlePath::Awake() {
    ParticleSystem* ps = PS.Get();
    if (!ps || Waypoints.empty()) {
        SwitchOff();
        return;
    }
    ApplyLifetime();
    ps->simulationSpace = ParticleSystemSimulationSpace::Custom;
    ps->customSimulationSpace = gameObject();
    transform().SetLocalRotation(0);
}

void ParticlePath::Update() {
    if (!IsApprove || !IsPath) return;
    ParticleSystem* ps = PS.Get();
    if (!ps) return;
    float scaleX = transform().localScale().x;
    if (Speed <= 0 || scaleX == 0) {
        // Scene data that would divide by zero: the stream is left to the particle system.
        Log::Warning("particle path " + gameObject()->name() + " has no speed or no x scale");
        SwitchOff();
        return;
    }
    if (Speed != _oldSpeed) ApplyLifetime();
    const int count = static_cast<int>(Waypoints.size());
    int live = ps->GetParticles(buffer_);
    for (int k = 0; k < live; ++k) {
        Particle& p = buffer_[static_cast<size_t>(k)];
        float f =
            p.startLifetime > 0 ? (p.startLifetime - p.remainingLifetime) / p.startLifetime : 1;
        // In that example a particle aged 3 seconds has f 0.375 and i 1, so it heads from waypoint
        // 1 to 2. From 6 seconds on i is 3, which has no next waypoint, and the particle is ended.
        int i = static_cast<int>(std::floor(f * static_cast<float>(count)));
        if (i < 0 || i >= count - 1) {
            p.remainingLifetime = 0;
            continue;
        }
        Vec3 segment = Waypoints[static_cast<size_t>(i + 1)] - Waypoints[static_cast<size_t>(i)];
        // Crossing the segment in Speed seconds needs segment / Speed; the x scale divides all the
        // axes alike.
        p.velocity = segment * (1.f / Speed / scaleX);
    }
    ps->SetParticles(buffer_, live);
}

}  // namespace bm
