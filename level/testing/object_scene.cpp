/*
 * Opens the test level before each test and gives tests a direct hold on its parts: the ball, new
 * boxes under the level object and the outcome of the attempt. The helpers look the ball and the
 * controller up anew through their singletons at each call and keep no state. Where one is absent,
 * they answer null or -1 instead of crashing.
 */
#include "level/testing/object_scene.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "level/ball.h"
#include "level/game_controller.h"

namespace bm {

void ObjectSceneFixture::SetUp() {
    LevelFixture::SetUp();
    // The configuration has to be in force before the level is opened.
    StartData(Config());
    OpenLevel();
}

Rigidbody2D* ObjectSceneFixture::BallBody() {
    Ball* ball = Ball::Instance();
    return ball ? ball->MyRigidBody.Get() : nullptr;
}

GameObject* ObjectSceneFixture::WakeBallAt(Vec2 at, Vec2 velocity) {
    Ball* ball = Ball::Instance();
    if (!ball) return nullptr;
    // Waking comes first, so the position and velocity set below have the last word.
    if (GameController* c = GameController::Instance()) c->WakeUpBall();
    Rigidbody2D* body = BallBody();
    // The ball keeps its own z, since a Vec2 carries none.
    ball->transform().SetPosition({at.x, at.y, ball->transform().position().z});
    if (body) {
        body->SetPosition(at);
        body->SetVelocity(velocity);
    }
    return ball->gameObject();
}

GameObject* ObjectSceneFixture::Box(const std::string& name, Vec2 at, Vec2 size, bool trigger,
                                    const std::string& tag) {
    GameObject* o = GameObject::Create(name);
    // Without an object named "Level" the box stays without a parent.
    if (GameObject* level = GameObject::Find("Level"))
        o->transform().SetParent(&level->transform());
    o->SetTag(tag);
    o->transform().SetPosition({at.x, at.y, 0});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    o->AddComponent<SpriteRenderer>()->size = size;
    return o;
}

int ObjectSceneFixture::Outcome() {
    GameController* c = GameController::Instance();
    // No record yet means the attempt has not ended.
    if (!c || !c->gameOverRecord()) return -1;
    return c->gameOverRecord()->isWin ? 1 : 0;
}

}  // namespace bm
