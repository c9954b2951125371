/*
 * Drives a body along one axis by picking a direction from where it stands and writing its
 * velocity anew each physics step. The constructor's two flags choose the axis and whether the
 * bounds are offset by the position recorded in Start.
 */
#include "level/objects/ping_pong_movers.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/field_reader.h"

namespace bm {

void PingPongMover::Fields(FieldReader& f) {
    f("speed", speed)("max", max)("min", min)("direction", direction);
}

void PingPongMover::Awake() {
    body_ = gameObject()->GetComponent<Rigidbody2D>();
}

void PingPongMover::Start() {
    if (relative_) origin_ = Coordinate();
}

float PingPongMover::Coordinate() const {
    Vec3 p = gameObject()->transform().position();
    return vertical_ ? p.y : p.x;
}

void PingPongMover::FixedUpdate() {
    Rigidbody2D* body = body_.Get();
    if (!body) return;
    if (Stopped()) {
        body->SetVelocity({0, 0});
        return;
    }
    float p = Coordinate();
    float lower = relative_ ? origin_ + min : min;
    float upper = relative_ ? origin_ + max : max;
    // At or beyond a bound the direction points inwards however far the body overshot, so it
    // cannot flicker there; in between, the last direction stays.
    if (p <= lower)
        direction = 1;
    else if (p >= upper)
        direction = -1;
    float v = speed * static_cast<float>(direction);
    body->SetVelocity(vertical_ ? Vec2{0, v} : Vec2{v, 0});
}

void HorizontalRelativeTranslate::Fields(FieldReader& f) {
    PingPongMover::Fields(f);
    f("isStop", isStop);
}

void HorizontalRelativeTranslate::MakeStop() {
    // Leaves isStop alone, so the next FixedUpdate sets the body moving again unless StopTranslate
    // was called.
    if (Rigidbody2D* body = Body()) body->SetVelocity({0, 0});
}

}  // namespace bm
