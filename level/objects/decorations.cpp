/*
 * Scales the particle lifetimes of a fire's layers by the share of its burn time that has passed,
 * and switches on the dizzy stars through a timer. Start sets the fire's first size, Update
 * rescales it about once a second, and isPutOut ends the updates both at full growth and after
 * PutOut.
 */
#include "level/objects/decorations.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/template/field_reader.h"
#include "framework/timer.h"

namespace bm {

void FireScript::Fields(FieldReader& f) {
    f("fireOutTime", fireOutTime)("fireAlpha", fireAlpha)("fireAdd", fireAdd)("glow", glow)(
        "sparks", sparks);
}

// Yields null for a destroyed object or one without a particle system, and SetStartLifeTime then
// skips that layer.
ParticleSystem* FireScript::System(const Weak<GameObject>& object) const {
    GameObject* o = object.Get();
    return o ? o->GetComponent<ParticleSystem>() : nullptr;
}

void FireScript::Start() {
    if (fireOutTime <= 0) {
        // A fire without burn time is full grown from the start.
        Log::Warning("fire " + gameObject()->name() + " has no burn time; it burns full at once");
        SetStartLifeTime(1);
        isPutOut = true;
        return;
    }
    // The clock starts ahead: with fireOutTime 30, timeTotal begins at 12, so the first scale is
    // 0.4 and full growth comes 18 seconds later.
    timeTotal = fireOutTime * start_fire_percent / 100;
    SetStartLifeTime(timeTotal / fireOutTime);
}

void FireScript::SetStartLifeTime(float percent) {
    Log::Info(">>>>>percent:" + std::to_string(percent));
    auto set = [this, percent](const Weak<GameObject>& object, float base) {
        if (ParticleSystem* ps = System(object)) ps->startLifetime = base * percent;
    };
    set(fireAlpha, startLifeTimeAlpha);
    set(fireAdd, startLifeTimeAdd);
    set(glow, startLifeTimeGlow);
    set(sparks, startLifeTimeSparks);
}

void FireScript::Update() {
    if (isPutOut) return;
    float dt = Time::deltaTime();
    timeTotal += dt;
    changeFireInterval += dt;
    // The second test lets the last rescale happen on the frame the burn time ends, even within a
    // second of the previous one.
    if (changeFireInterval >= 1 || timeTotal >= fireOutTime) {
        SetStartLifeTime(timeTotal / fireOutTime);
        changeFireInterval = 0;
        if (timeTotal >= fireOutTime) isPutOut = true;
    }
}

void FireScript::PutOut() {
    SetStartLifeTime(0);
    isPutOut = true;
}

void Dizzy::Fields(FieldReader& f) {
    f("stars", stars);
}

void Dizzy::Start() {
    // The callback holds a weak copy, so stars destroyed during the 0.35 seconds are skipped.
    Weak<GameObject> shown = stars;
    Timer::Schedule(
        0.35f,
        [shown] {
            if (GameObject* o = shown.Get()) o->SetActive(true);
        },
        this);
}

}  // namespace bm
