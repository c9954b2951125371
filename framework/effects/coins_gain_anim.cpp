/*
 * Turns the particles of a coin burst into credited coins. Fly waits 3 s, then ReadParticles
 * copies the particles and raises a flag, and the next Update runs Burst once. Burst goes through
 * the copied particles, places a coin object and starts a one-coin flight at each, then stops and
 * hides the particle system.
 */
#include "framework/effects/coins_gain_anim.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/timer.h"

namespace bm {
namespace {

// Particle positions are relative to the system's simulation space, so only World positions can be
// used as they are. Custom without a space set is treated like Local.
Vec3 WorldPosition(const ParticleSystem& system, const Particle& p) {
    switch (system.simulationSpace) {
        case ParticleSystemSimulationSpace::World:
            return p.position;
        case ParticleSystemSimulationSpace::Custom:
            if (system.customSimulationSpace)
                return system.customSimulationSpace->transform().TransformPoint(p.position);
            break;
        case ParticleSystemSimulationSpace::Local:
            break;
    }
    return system.gameObject()->transform().TransformPoint(p.position);
}

}  // namespace

void CoinsGainAnim::Fields(FieldReader& f) {
    f("flyCoinPrefab", flyCoinPrefab);
}

void CoinsGainAnim::Fly() {
    Timer::Schedule(
        3, [this] { ReadParticles(); }, this);
}

void CoinsGainAnim::ReadParticles() {
    GameObject* gain = gameObject()->FindChild("CoinGain");
    coinParticleSystem = gain ? gain->GetComponent<ParticleSystem>() : nullptr;
    if (!coinParticleSystem) return;
    coinParticleSystem->GetParticles(coinParticles);
    // Limits the credit as well as the picture, since totalCoins drives both.
    if (static_cast<int>(coinParticles.size()) > kMaxParticles) coinParticles.resize(kMaxParticles);
    totalCoins = static_cast<int>(coinParticles.size());
    isShowCoinAnim = true;
}

void CoinsGainAnim::Update() {
    if (!isShowCoinAnim) return;
    // Lowered first, so one reading gives one burst.
    isShowCoinAnim = false;
    Burst();
}

void CoinsGainAnim::Burst() {
    if (!coinParticleSystem) return;
    for (int i = 0; i < totalCoins; ++i) {
        Vec3 at = WorldPosition(*coinParticleSystem, coinParticles[static_cast<size_t>(i)]);
        if (!flyCoinPrefab.empty())
            if (GameObject* coin =
                    Templates::Instantiate(flyCoinPrefab, &gameObject()->transform()))
                coin->transform().SetPosition(at);
        // Outside the prefab check, so a particle is worth its one coin even without a coin
        // object; 20 particles add 20 coins through 20 separate calls.
        AddCoinsAnimation::AddCoins(1, at, true);
    }
    coinParticleSystem->Stop();
    coinParticleSystem->gameObject()->SetActive(false);
}

}  // namespace bm
