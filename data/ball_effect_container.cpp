/*
 * Builds a fire ball from an effect template and a body sprite, stacks the parts in sorting
 * layers, then applies scale, local simulation and the paused-dialog behaviour. AddEffect fills
 * the weak handles, and in a paused dialog Update uses them each frame to step the particles by
 * hand. The values from Fields must be set before AddEffect, which applies them once.
 */
#include "data/ball_effect_container.h"

#include "data/ball_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/template/field_reader.h"
#include "framework/timer.h"

namespace bm {

void BallEffectContainer::Fields(FieldReader& f) {
    f("baseLayerOrder", baseLayerOrder)("isInPausedDialog", isInPausedDialog)("scale", scale)(
        "isParticleLocal", isParticleLocal);
}

void BallEffectContainer::AddEffect(BallType type) {
    GameObject* effect = BallManager::GetBallEffectPrefab(type, &transform());
    ballEffect = effect;
    // For a plain ball there is nothing to show, so ballEffect ends up empty and no body is made.
    if (!effect) return;
    if (isInPausedDialog) {
        // Restarts the flames once the dialog is up. Real time: a paused dialog holds game time.
        effect->SetActive(false);
        // Held weakly because the effect may be gone before the timer fires; the callback then
        // finds null and does nothing.
        Weak<GameObject> shown = effect;
        Timer::ScheduleRealtime(
            0.01f,
            [shown] {
                if (GameObject* o = shown.Get()) o->SetActive(true);
            },
            this);
    }

    GameObject* body = GameObject::Create("BallBody");
    auto* bodySprite = body->AddComponent<SpriteRenderer>();
    bodySprite->sprite = BallManager::GetBallSprite(type);
    // Layers above the base: trail 1, body and fire 2, glow 3, sparks 4.
    bodySprite->sortingOrder = baseLayerOrder + 2;
    body->transform().SetParent(&effect->transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
    body->transform().SetLocalScale({100, 100, 100});

    if (auto* fire = effect->GetComponent<ParticleSystem>()) {
        fire->sortingOrder = baseLayerOrder + 2;
        fireParticle = fire;
    }
    // Parts are matched by name among the direct children only. The body added above is in this
    // list too and matches none of the names.
    for (Transform* child : effect->transform().children()) {
        GameObject* o = child->gameObject();
        if (o->name() == "Glow") {
            if (auto* glow = o->GetComponent<ParticleSystem>()) {
                glow->sortingOrder = baseLayerOrder + 3;
                glowParticle = glow;
            }
        } else if (o->name() == "Sparks") {
            if (auto* sparks = o->GetComponent<ParticleSystem>()) {
                sparks->sortingOrder = baseLayerOrder + 4;
                sparksParticle = sparks;
            }
        } else if (o->name() == "Trail") {
            if (auto* trail = o->GetComponent<TrailRenderer>()) {
                trail->sortingOrder = baseLayerOrder + 1;
                trailRenderer = trail;
            }
        }
    }

    // A part the template lacks has an empty handle and is passed over.
    if (scale != 1) {
        Vec3 s{scale, scale, scale};
        effect->transform().SetLocalScale(s);
        for (Component* c : {static_cast<Component*>(glowParticle.Get()),
                             static_cast<Component*>(sparksParticle.Get()),
                             static_cast<Component*>(trailRenderer.Get())})
            if (c) c->transform().SetLocalScale(s);
    }
    if (isParticleLocal) {
        for (ParticleSystem* p : {fireParticle.Get(), glowParticle.Get(), sparksParticle.Get()})
            if (p) p->simulationSpace = ParticleSystemSimulationSpace::Local;
    }
    // Update steps particle systems but not the trail, so a paused dialog goes without one.
    if (isParticleLocal || isInPausedDialog)
        if (TrailRenderer* trail = trailRenderer.Get()) trail->gameObject()->SetActive(false);
}

void BallEffectContainer::Update() {
    if (!isInPausedDialog) return;
    ParticleSystem* fire = fireParticle.Get();
    if (!fire) return;
    float dt = Time::unscaledDeltaTime();
    // One step per system: the fire's own step already covers the flames beneath it.
    fire->Simulate(dt, true, false);
    // Glow and sparks need their own step only when they are not beneath the fire. Stepping them
    // twice would double their speed: 0.04 seconds for a frame of 0.02.
    for (ParticleSystem* p : {glowParticle.Get(), sparksParticle.Get()})
        if (p && !p->transform().IsChildOf(&fire->transform())) p->Simulate(dt, true, false);
}

}  // namespace bm
