// The world wakes at the first finished line; gravity triggers and zones change it afterwards.
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"

namespace bm {
namespace {
// Null when there is no ball or its body has gone; both callers test for it.
Rigidbody2D* BallBody() {
    Ball* ball = Ball::Instance();
    return ball ? ball->MyRigidBody.Get() : nullptr;
}
}  // namespace

// Fades the guide out, then starts the ball and after it the other bodies. The gravity event goes
// out last, when they have been woken, and is skipped without a ball.
void GameController::WakeUpBall() {
    if (GameObject* guide = guideObject.Get()) {
        if (auto* group = guide->GetComponent<CanvasGroup>()) Tweens::Fade(*group, 0, 1);
        // Dropping the handle keeps a second call from starting the fade again.
        guideObject.Reset();
    }
    Rigidbody2D* body = BallBody();
    if (body) {
        body->WakeUp();
        body->SetGravityScale(1);
    }
    WakeUpAllGravityObj();
    if (body)
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_BALL_GRAVITY_SCALE,
                                                     body->gravityScale());
}

void GameController::WakeUpAllGravityObj() {
    // With gravity triggers in the scene the listed bodies wait for their triggers instead.
    if (!GameObject::Find("GravityTriggerContainer") && !rigid2Wakeup.empty())
        for (auto& weak : rigid2Wakeup)
            if (Rigidbody2D* body = weak.Get()) {
                body->WakeUp();
                body->SetGravityScale(1);
            }
    // Runs with or without a trigger container; only the rigid2Wakeup bodies wait for triggers.
    for (auto& weak : rigid2MakeDynamic)
        if (Rigidbody2D* body = weak.Get()) body->SetBodyType(RigidbodyType2D::Dynamic);
}

// Wakes the first listed body whose name begins the event's string: "Stone_2" wakes a body called
// "Stone". The search stops there, so list order decides between several matches.
void GameController::WakeUpGravityObj(const AppEvent<std::string>& evt) {
    for (auto& weak : rigid2Wakeup) {
        Rigidbody2D* body = weak.Get();
        if (!body) continue;
        if (evt.data().rfind(body->gameObject()->name(), 0) == 0) {
            body->WakeUp();
            body->SetGravityScale(1);
            return;
        }
    }
}

// Applies the scale to the ball, the listed bodies and the drawn lines; bodies found only in
// rigid2MakeDynamic keep theirs.
void GameController::OnGravityScaleChange(const AppEvent<float>& evt) {
    float scale = evt.data();
    if (Rigidbody2D* body = BallBody()) body->SetGravityScale(scale);
    for (auto& list : {&rigid2Wakeup, &rigid2Line})
        for (auto& weak : *list)
            if (Rigidbody2D* body = weak.Get()) body->SetGravityScale(scale);
}

}  // namespace bm
