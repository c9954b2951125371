#pragma once
// What a collision call receives: the colliders and bodies on both sides, the contact points
// and the relative velocity. "collider" is always the other side, "otherCollider" this one.

#include <array>
#include <span>

#include "engine/core/math.h"

namespace bm {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // from the other collider towards this one
    float separation = 0;
    Vec2 relativeVelocity;
    Collider2D* collider = nullptr;       // the other side
    Collider2D* otherCollider = nullptr;  // this side
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other side
    Collider2D* otherCollider = nullptr;  // this side
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity relative to this one when the contact was seen.
    Vec2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> points{};

    std::span<const ContactPoint2D> contacts() const {
        return {points.data(), size_t(contactCount)};
    }
    ContactPoint2D GetContact(int index) const { return points.at(size_t(index)); }
    // The other side's body object when it has a body, else its collider's object.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace bm
