/*
 * Steers the ball by the tag of what it hits: "Ground" adds a sideways force, "Finish" tells the
 * current HomeController to end the animation, and other contacts do nothing.
 */
#include "screens/home_ball.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "screens/home_controller.h"

namespace bm {
namespace {

constexpr Vec2 kPush{20000, 0};

}  // namespace

void HomeBall::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag("Ground")) {
        if (auto* body = gameObject()->GetComponent<Rigidbody2D>()) body->AddForce(kPush);
    } else if (other->CompareTag("Finish")) {
        if (HomeController* page = HomeController::Instance()) page->OnLaunchAnimationFinished();
    }
}

}  // namespace bm
