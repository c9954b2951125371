/*
 * Keeps two bodies at a set distance, or within it, through a Box2D distance joint. Enabling
 * registers the component with the physics system, and Create builds the joint once the bodies it
 * needs exist. The setters store their value and go through Recreate, which drops the joint and
 * marks the component pending, so changes are not applied to a live joint. Disabling destroys the
 * joint before unregistering.
 */
#include "engine/physics/distance_joint_2d.h"

#include <box2d/box2d.h>

#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/field_reader.h"

namespace bm {

DistanceJoint2D::~DistanceJoint2D() {
    if (registered_)
        if (PhysicsSystem* physics = PhysicsSystem::Current()) {
            Destroy(*physics);
            physics->Unregister(this);
        }
}

void DistanceJoint2D::Fields(FieldReader& f) {
    f("connectedBody", connectedBody_)("anchor", anchor_)("connectedAnchor", connectedAnchor_)(
        "distance", distance_)("autoConfigureDistance", autoConfigureDistance_)(
        "maxDistanceOnly", maxDistanceOnly_)("enableCollision", enableCollision_);
}

void DistanceJoint2D::OnEnable() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || registered_) return;
    registered_ = true;
    physics->Register(this);
}

void DistanceJoint2D::OnDisable() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || !registered_) return;
    Destroy(*physics);
    registered_ = false;
    pending_ = false;
    physics->Unregister(this);
}

void DistanceJoint2D::Create(PhysicsSystem& physics) {
    Rigidbody2D* own = gameObject()->GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connectedBody_.Get();
    if (!own || !own->body()) return;  // made once the body exists
    // A connected body that is set but not ready postpones the joint; with none set, the joint is
    // tied to the ground body.
    if (connectedBody_ && (!other || !other->body())) return;
    b2Body* bodyA = own->body();
    b2Body* bodyB = other ? other->body() : physics.groundBody();
    Vec3 a = transform().TransformPoint(Vec3(anchor_));
    // Without a connected body the anchor is already a world point.
    Vec3 b =
        other ? other->transform().TransformPoint(Vec3(connectedAnchor_)) : Vec3(connectedAnchor_);
    b2DistanceJointDef def;
    def.Initialize(bodyA, bodyB, {a.x, a.y}, {b.x, b.y});
    // Measured once from the anchors, e.g. (0,0) and (3,4) give 5; clearing the flag keeps that
    // length when the joint is rebuilt later.
    if (autoConfigureDistance_) {
        distance_ = def.length;
        autoConfigureDistance_ = false;
    }
    def.length = distance_;
    def.maxLength = distance_;
    // A zero minimum lets the bodies come closer, like a rope; equal limits act as a rod.
    def.minLength = maxDistanceOnly_ ? 0 : distance_;
    def.stiffness = 0;
    def.damping = 0;
    def.collideConnected = enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = physics.world().CreateJoint(&def);
    // A sleeping body would not respond to the new joint until something else woke it.
    bodyA->SetAwake(true);
}

void DistanceJoint2D::Destroy(PhysicsSystem& physics) {
    if (!joint_) return;
    physics.world().DestroyJoint(joint_);
    joint_ = nullptr;
}

void DistanceJoint2D::Recreate() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || !registered_) return;
    Destroy(*physics);
    physics->MarkPending(this);
}

void DistanceJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Recreate();
}
void DistanceJoint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Recreate();
}
void DistanceJoint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    Recreate();
}
void DistanceJoint2D::SetDistance(float distance) {
    distance_ = distance;
    // Left on, the flag would make the next Create overwrite this distance with the measured one.
    autoConfigureDistance_ = false;
    Recreate();
}
void DistanceJoint2D::SetMaxDistanceOnly(bool rope) {
    maxDistanceOnly_ = rope;
    Recreate();
}

}  // namespace bm
