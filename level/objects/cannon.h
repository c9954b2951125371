#pragma once
// A cannon fires a bullet from its muzzle every interval seconds of game time, in the direction
// from the cannon to the muzzle; a bullet flies straight until it has gone its distance. What a
// bullet does to the ball follows from its template's tag.

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class Cannon : public Component {
public:
    std::string bulletPrefab;
    Weak<GameObject> muzzleTransform;
    float interval = 3;
    float bulletSpeed = 10;
    float bulletDistance = 11;
    float fireTime = 0;

    void Fields(FieldReader& f) override;
    void Update() override;
    void FireBullet();
};

class Bullet : public Component {
public:
    float distance = 0;
    float maxDistance = 0;
    float Speed = 0;
    Vec2 Direction;

    void Update() override;
    void SetSpeed(float speed, Vec2 direction);
    void SetDistance(float d) { maxDistance = d; }
};

}  // namespace bm
