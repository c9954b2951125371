/*
 * Physics and tweening share the ball's capture. The trigger handler latches jump, starts the
 * shrink and stores the ball's rigidbody in catchedRigidbody, and FixedUpdate then pulls that body
 * on each step. Until a body is stored, FixedUpdate returns at once, while the spin in Update runs
 * regardless.
 */
#include "level/objects/portal.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/trail_renderer.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void Portal::Fields(FieldReader& f) {
    f("animTime", animTime);
}

// The spin goes by the frame's real time once a frame: turned per physics step it would run
// as many times faster as steps fall in a frame.
void Portal::Update() {
    transform().Rotate(kSpinRate * Time::unscaledDeltaTime());
}

void Portal::FixedUpdate() {
    Rigidbody2D* body = catchedRigidbody.Get();
    if (!body) return;
    // A damped spring: a resting ball 1 unit to the right gets a force of -20 in x, and at 2 units
    // a second inwards the two terms cancel.
    Vec2 here = transform().position().xy();
    body->AddForce((here - body->position()) * AttractionFactor -
                   body->velocity() * VelocityFactor);
}

void Portal::OnTriggerEnter2D(Collider2D* other) {
    if (jump || !other || !other->CompareTag("Player")) return;
    // Latched before the events go out, so a second contact cannot announce the win again.
    jump = true;
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.DispatchEvent(EventName::EVENT_ENTERY_PORTAL);
    GameObject* ball = other->gameObject();
    Tweens::Scale(ball->transform(), 0, animTime)->SetEase(Ease::InExpo).SetLink(ball);
    catchedRigidbody = other->attachedRigidbody();
    bus.DispatchEventWith(EventName::EVENT_GAME_OVER, true);
    for (Transform* child : ball->transform().children()) {
        if (!std::string_view(child->gameObject()->name()).starts_with("BallEffect_")) continue;
        if (Transform* trail = child->Find("Trail"))
            if (auto* renderer = trail->gameObject()->GetComponent<TrailRenderer>())
                renderer->time = 0;
        break;
    }
}

}  // namespace bm
