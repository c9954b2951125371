/*
 * Turns contacts with the player's object into one event that carries true on touch and false on
 * leaving. Triggers and solid collisions share the same path, so the floor's collider may be of
 * either kind.
 */
#include "challenge/arcade/platformer.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void Platformer::Report(const GameObject* other, bool touching) {
    // Anything without the Player tag is ignored, so other objects do not count as a landing.
    if (!other || !other->CompareTag("Player")) return;
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_BALL_TOUCH_PLATFORMER, touching);
}

void Platformer::OnTriggerEnter2D(Collider2D* other) {
    if (other) Report(other->gameObject(), true);
}

void Platformer::OnTriggerExit2D(Collider2D* other) {
    if (other) Report(other->gameObject(), false);
}

void Platformer::OnCollisionEnter2D(const Collision2D& collision) {
    Report(collision.gameObject(), true);
}

void Platformer::OnCollisionExit2D(const Collision2D& collision) {
    Report(collision.gameObject(), false);
}

}  // namespace bm
