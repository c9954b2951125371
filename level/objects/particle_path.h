#pragma once
// Steers a particle stream along a path: each particle crosses one segment of the waypoints
// (in this object's frame) every Speed seconds and dies at the last waypoint.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace bm {

class ParticlePath : public Component {
public:
    bool IsApprove = false;
    bool IsPath = false;
    std::vector<Vec3> Waypoints;
    bool IsHideInInspector = false;
    Weak<ParticleSystem> PS;
    float Speed = 2;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    void ApplyLifetime();
    void SwitchOff();
    float _oldSpeed = 0;
    std::vector<Particle> buffer_;
};

}  // namespace bm
