#pragma once
// The level's ball: its contacts with tagged objects decide the attempt (a finish wins, a
// danger fails, a coin pays, triggers switch on ghosts, gravity bodies and the eraser guide),
// and the outcome goes out on the bus as "game_over". It decides at most once.

#include <string>

#include "data/ball_manager.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"
#include "framework/helpers/singleton.h"

namespace bm {

class CircleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
struct Collision2D;

class Ball : public MonoSingleton<Ball>, public SkinnedBall {
public:
    static constexpr int PROTECT_KEEP_TIME = 5;

    // The burst shown where the ball fails: a particle template; a skin with its own burst
    // replaces it.
    std::string winParticlePrefab;
    bool isFinish = false;
    // Start of a grace period against "Danger", Unix seconds; -1 for none.
    int protectStartTime = -1;
    Weak<Rigidbody2D> MyRigidBody;
    Weak<CircleCollider2D> MyCollider;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionStay2D(const Collision2D& collision) override;

    void OnWin(bool isStickman);
    void OnFail();
    void OnCatchCoin(GameObject* coin);
    void GameOver(bool isWin);
    void OnEnterPortal(const AppEvent<>& evt);
    // Takes the fail burst of the ball skin in use, when it has one.
    void SetupFailParticle() override;
    void StartProtect();

private:
    // Seconds since the grace period began (huge without one).
    long long SecondsProtected() const;
    void OnDangerCollision();
};

}  // namespace bm
