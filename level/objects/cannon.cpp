/*
 * Spawns bullets on a timer and moves them. Cannon::Update counts time and calls FireBullet, which
 * copies speed, range and direction into the new object's Bullet; from then on Bullet::Update
 * moves it without the cannon and destroys it once its range is used up.
 */
#include "level/objects/cannon.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"

namespace bm {

void Cannon::Fields(FieldReader& f) {
    f("bulletPrefab", bulletPrefab)("muzzleTransform", muzzleTransform)("interval", interval)(
        "bulletSpeed", bulletSpeed)("bulletDistance", bulletDistance);
}

void Cannon::Update() {
    fireTime += Time::deltaTime();
    if (fireTime > interval) {
        FireBullet();
        // Subtracting keeps the excess, so the rate does not drift: at interval 3, a fireTime of
        // 3.02 leaves 0.02 for the next shot.
        fireTime -= interval;
    }
}

void Cannon::FireBullet() {
    GameObject* muzzle = muzzleTransform.Get();
    if (!muzzle) return;
    GameObject* shot = Templates::Instantiate(bulletPrefab);
    if (!shot) {
        Log::Warning("cannon " + gameObject()->name() + ": no bullet template " + bulletPrefab);
        return;
    }
    auto* bullet = shot->GetComponent<Bullet>();
    if (!bullet) bullet = shot->AddComponent<Bullet>();
    Vec3 from = muzzle->transform().position();
    shot->transform().SetPosition(from);
    bullet->Speed = bulletSpeed;
    // Normalized, so that the muzzle's distance from the cannon does not change the bullet's
    // speed.
    bullet->Direction = (from - transform().position()).xy().Normalized();
    bullet->maxDistance = bulletDistance;
}

void Bullet::SetSpeed(float speed, Vec2 direction) {
    Speed = speed;
    Direction = direction.Normalized();
}

void Bullet::Update() {
    if (Speed == 0) return;
    float dt = Time::deltaTime();
    distance += dt * Speed;
    // With the cannon's defaults, speed 10 and distance 11, a bullet lasts about 1.1 seconds.
    if (distance > maxDistance) {
        Destroy(gameObject());
        return;
    }
    // The direction is a world one: moved along the bullet's own axes, a turned bullet
    // template would fly off the cannon's line.
    Vec2 step = Direction * (Speed * dt);
    transform().Translate({step.x, step.y, 0});
}

}  // namespace bm
