#pragma once
// The arcade's ball: its first touch of a target's zone counts a hit, a touch of danger ends
// the run (the ball bursts and goes), and it wears the player's skin like the level's ball.

#include <string>

#include "data/ball_manager.h"
#include "engine/core/object.h"
#include "framework/helpers/singleton.h"

namespace bm {

class CircleCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
struct Collision2D;

class ChallengeBall : public MonoSingleton<ChallengeBall>, public SkinnedBall {
public:
    // The burst shown where the ball fails; a skin with its own burst replaces it.
    std::string winParticlePrefab;
    bool isFinish = false;
    Weak<Rigidbody2D> MyRigidBody;
    Weak<CircleCollider2D> MyCollider;

    void Fields(FieldReader& f) override;
    void Awake() override;

    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

    void SetupFailParticle() override;

private:
    void CountHit(GameObject* zone);
    void Fail();
};

}  // namespace bm
