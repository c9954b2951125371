/*
 * Finds the object on the other side of a contact; transform() goes through gameObject(), so both
 * give null when neither pointer is set.
 */
#include "engine/physics/collision_2d.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace bm {

GameObject* Collision2D::gameObject() const {
    if (rigidbody) return rigidbody->gameObject();
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    GameObject* o = gameObject();
    return o ? &o->transform() : nullptr;
}

}  // namespace bm
