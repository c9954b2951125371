/*
 * Simulates particles on the CPU and draws each as a textured quad. LateUpdate passes the frame's
 * time to Advance, which ages and moves the live particles, then emits new ones from bursts and
 * from the steady rate; Simulate drives the same Advance in fixed steps. Three flags steer it:
 * playing_ and emitting_ start together, but emission can end while particles live on, and paused_
 * freezes everything without losing state. Positions and velocities are kept in the space that
 * Space() selects, so emission, gravity and drawing all convert through it.
 */
#include "engine/render/particle_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/geometry.h"
#include "engine/render/texture_cache.h"
#include "engine/template/field_reader.h"

namespace bm {

template <>
struct EnumNames<ParticleSystemSimulationSpace> {
    static constexpr std::pair<const char*, ParticleSystemSimulationSpace> kNames[] = {
        {"Local", ParticleSystemSimulationSpace::Local},
        {"World", ParticleSystemSimulationSpace::World},
        {"Custom", ParticleSystemSimulationSpace::Custom}};
};
template <>
struct EnumNames<ParticleSystemShapeType> {
    static constexpr std::pair<const char*, ParticleSystemShapeType> kNames[] = {
        {"Cone", ParticleSystemShapeType::Cone}, {"Circle", ParticleSystemShapeType::Circle}};
};

namespace {
constexpr Vec2 kGravity{0, -9.81f};
constexpr float kSimulateStep = 0.02f;
}  // namespace

void ParticleSystem::Fields(FieldReader& f) {
    Renderer::Fields(f);
    std::vector<Vec2> burstList;
    // The current bursts are packed first, so a reader that leaves the list untouched does not
    // lose them when they are rebuilt below.
    for (const ParticleBurst& b : bursts) burstList.push_back({b.time, float(b.count)});
    f("duration", duration)("loop", loop)("playOnAwake", playOnAwake)(
        "useUnscaledTime", useUnscaledTime)("startLifetime", startLifetime)(
        "startSpeed", startSpeed)("startSize", startSize)("startColor", startColor)(
        "gravityModifier", gravityModifier)("simulationSpace", simulationSpace)(
        "customSimulationSpace", customSimulationSpace)("maxParticles", maxParticles)(
        "rateOverTime", rateOverTime)("bursts", burstList)("shape", shape)(
        "shapeAngle", shapeAngle)("shapeRadius", shapeRadius)("texture", texture);
    // Written as [time, count] pairs.
    bursts.clear();
    for (Vec2 b : burstList) bursts.push_back({b.x, static_cast<int>(b.y)});
}

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

// Rewinds the clock and emission but leaves live particles alone. nextBurst_ walks the bursts as a
// cursor, so they must be in time order; bursts added later are not sorted until the next restart.
void ParticleSystem::Restart() {
    time_ = 0;
    emitCarry_ = 0;
    nextBurst_ = 0;
    std::sort(bursts.begin(), bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        // A paused system resumes where it was, with its clock and particles kept. Only one that
        // is neither paused nor playing starts from the beginning.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.playing_) return;
        p.Restart();
        p.playing_ = p.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    Each(withChildren, [&](ParticleSystem& p) {
        // Unless cleared, live particles go on moving and ageing, because LateUpdate runs while
        // there are any left.
        p.playing_ = p.emitting_ = p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) { p.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    Each(withChildren, [&](ParticleSystem& p) {
        if (restart) {
            p.particles_.clear();
            p.Restart();
            p.playing_ = p.emitting_ = true;
        }
        // Steps of at most 0.02 seconds: t = 0.05 runs 0.02, 0.02 and 0.01. The small threshold
        // ignores what float rounding leaves over.
        for (float left = t; left > 1e-6f; left -= kSimulateStep)
            p.Advance(std::min(left, kSimulateStep));
        // Without this, LateUpdate would carry on from the simulated moment; Play lifts it.
        p.paused_ = true;
    });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int size) {
    // A negative size takes the whole list, and a size beyond its end is cut to it.
    size_t n = size < 0 ? particles.size() : std::min(particles.size(), size_t(size));
    particles_.assign(particles.begin(), particles.begin() + static_cast<long>(n));
}

const Transform* ParticleSystem::Space() const {
    // Null stands for world space, where no conversion is needed. Custom without a live object
    // falls through to this object's own transform.
    if (simulationSpace == ParticleSystemSimulationSpace::World) return nullptr;
    if (simulationSpace == ParticleSystemSimulationSpace::Custom && customSimulationSpace)
        return &customSimulationSpace->transform();
    return &transform();
}

void ParticleSystem::EmitOne() {
    // The limit is checked for each particle, so a burst of 50 with room for 20 adds 20 and drops
    // the rest.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    Vec2 from, dir;
    if (shape == ParticleSystemShapeType::Circle) {
        float angle = Random::Range(0.f, 2 * math::kPi);
        dir = {std::cos(angle), std::sin(angle)};
        // The square root spreads the particles evenly over the disc. A random value of 0.25 gives
        // half the radius, and the inner half of the radius holds a quarter of the area.
        from = dir * (shapeRadius * std::sqrt(Random::value()));
    } else {
        float angle = Random::Range(-shapeAngle, shapeAngle) * math::kDeg2Rad;
        dir = {-std::sin(angle), std::cos(angle)};
        from = {Random::Range(-shapeRadius, shapeRadius), 0};
    }
    // From the object's space into the simulation space.
    const Transform& self = transform();
    Vec3 world = self.TransformPoint(Vec3(from));
    // The direction is only rotated, so the object's scale moves the starting point but does not
    // change the speed.
    Vec2 worldDir = math::Rotate(dir, self.rotation());
    const Transform* space = Space();
    p.position = space ? space->InverseTransformPoint(world) : world;
    Vec2 v = worldDir * startSpeed;
    p.velocity = Vec3(space ? math::Rotate(v, -space->rotation()) : v);
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.startSize = startSize;
    p.startColor = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    const Transform* space = Space();
    Vec2 g = kGravity * (gravityModifier * dt);
    // Gravity points down in the world, while velocities are held in the simulation space, so it
    // is turned back by that space's rotation.
    if (space) g = math::Rotate(g, -space->rotation());
    // Live particles move before new ones are emitted, so a new particle keeps its full lifetime
    // and its starting place until the next step.
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += Vec3(g);
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (!emitting_) {
        if (!loop && time_ >= duration && particles_.empty()) playing_ = false;
        return;
    }
    time_ += dt;
    auto burstsDue = [&] {
        // Catches up on all bursts due by now, however many one step passes, and fires each once a
        // cycle.
        for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_)
            Emit(bursts[nextBurst_].count);
    };
    burstsDue();
    // The fraction is carried over: a rate of 10 with steps of 0.02 adds 0.2 each time, so about
    // every fifth step emits one particle.
    emitCarry_ += rateOverTime * dt;
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    if (time_ >= duration) {
        if (loop) {
            // Subtracting keeps the overshoot: with a duration of 5, a time of 5.01 becomes 0.01.
            // Bursts at the start of the new cycle then fire in this same step.
            time_ -= duration;
            nextBurst_ = 0;
            burstsDue();
        } else {
            // Emission ends here, but the system counts as playing until its last particle is
            // gone.
            emitting_ = false;
            if (particles_.empty()) playing_ = false;
        }
    }
}

void ParticleSystem::LateUpdate() {
    if (paused_ || (!playing_ && particles_.empty())) return;
    Advance(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (!emitting_ && !loop && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty()) return;
    SDL_Texture* tex = texture.empty() ? ctx.textures->SoftDisc() : ctx.textures->Get(texture);
    const Transform* space = Space();
    Geometry g;
    g.vertices.reserve(particles_.size() * 4);
    g.indices.reserve(particles_.size() * 6);
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Particle& p : particles_) {
        Vec2 at = ctx.ToPixel(space ? space->TransformPoint(p.position).xy() : p.position.xy());
        float half = p.startSize * ctx.pixelsPerUnit / 2;
        SDL_Color c = ToSdlColor(p.startColor);
        int first = static_cast<int>(g.vertices.size());
        // Pixel y grows downwards: corners go round clockwise on screen.
        const Vec2 corners[4] = {{-half, half}, {half, half}, {half, -half}, {-half, -half}};
        // The angle is negated because pixel y grows downwards, which would otherwise reverse the
        // turn.
        for (int i = 0; i < 4; ++i)
            g.Add(at + (p.rotation != 0 ? math::Rotate(corners[i], -p.rotation) : corners[i]), c,
                  uv[i]);
        g.Quad(first, first + 1, first + 2, first + 3);
    }
    g.Draw(*ctx.draw, tex);
}

}  // namespace bm
