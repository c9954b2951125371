#pragma once
// Shows a fire ball with its flames inside a dialog; in a dialog that pauses play the flames
// are advanced on real time so they keep moving while the time scale is 0.

#include "data/cosmetic_types.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class ParticleSystem;
class TrailRenderer;

class BallEffectContainer : public Component {
public:
    int baseLayerOrder = 10;
    bool isInPausedDialog = false;
    float scale = 1;
    bool isParticleLocal = false;

    Weak<GameObject> ballEffect;
    Weak<ParticleSystem> fireParticle;
    Weak<ParticleSystem> glowParticle;
    Weak<ParticleSystem> sparksParticle;
    Weak<TrailRenderer> trailRenderer;

    void Fields(FieldReader& f) override;
    void Update() override;

    // Only the fire balls show anything.
    void AddEffect(BallType type);
};

}  // namespace bm
