#pragma once
// Particles emitted over time and in bursts, moving with their start speed under a share of
// gravity, drawn as textured squares (a soft disc without a texture). They live in the
// object's space (and move with it), in world space, or in the space of another object.
// Emission shapes point along the object's up axis (a cone) or all round (a circle).

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace bm {

enum class ParticleSystemSimulationSpace { Local, World, Custom };
enum class ParticleSystemShapeType { Cone, Circle };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;  // 0 or less: gone at the next update
    float startSize = 1;
    Color startColor = Color::White();
    float rotation = 0;  // degrees
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

class ParticleSystem : public Renderer {
public:
    // Main settings.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    Weak<GameObject> customSimulationSpace;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleSystemShapeType shape = ParticleSystemShapeType::Cone;
    float shapeAngle = 25;  // degrees either side of the up axis
    float shapeRadius = 1;
    // Looks: an image resource, "" for the soft disc.
    std::string texture;

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Draw(RenderContext& context) override;
    bool Animating() const override { return !paused_ && (playing_ || !particles_.empty()); }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs the system t seconds ahead (from the start when restart) and leaves it paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    int GetParticles(std::vector<Particle>& out) const;
    void SetParticles(const std::vector<Particle>& particles, int size = -1);

private:
    template <class F>
    void Each(bool withChildren, F&& f);
    void Restart();
    void Advance(float dt);
    void EmitOne();
    const Transform* Space() const;

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitCarry_ = 0;
    size_t nextBurst_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
};

}  // namespace bm
