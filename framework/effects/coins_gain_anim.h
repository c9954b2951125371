#pragma once
// A burst of coin particles that, a few seconds after it is told to fly, turns every live
// particle into a one-coin flight to the coin counter.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace bm {

class CoinsGainAnim : public Component {
public:
    static constexpr int kMaxParticles = 100;

    std::string flyCoinPrefab;  // placed where each particle was
    Weak<ParticleSystem> coinParticleSystem;
    std::vector<Particle> coinParticles;
    int totalCoins = 0;
    bool isShowCoinAnim = false;

    void Fields(FieldReader& f) override;
    void Update() override;

    void Fly();

private:
    void ReadParticles();
    void Burst();
};

}  // namespace bm
