/*
 * Wraps one Box2D body whose lifetime differs from the component's: enabling only registers it,
 * and the body is made later, when the physics flushes. Setters store their value and pass it on
 * if a body exists, so the fields can rebuild the body at any time. Access goes through LiveBody,
 * which creates a pending body and moves it after its transform. Mass is not set at once but
 * marked dirty and computed from the attached colliders' fixtures. Angles are degrees outside and
 * radians in Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/template/field_reader.h"

namespace bm {

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<const char*, RigidbodyType2D> kNames[] = {
        {"Dynamic", RigidbodyType2D::Dynamic},
        {"Kinematic", RigidbodyType2D::Kinematic},
        {"Static", RigidbodyType2D::Static}};
};
template <>
struct EnumNames<RigidbodySleepMode2D> {
    static constexpr std::pair<const char*, RigidbodySleepMode2D> kNames[] = {
        {"NeverSleep", RigidbodySleepMode2D::NeverSleep},
        {"StartAwake", RigidbodySleepMode2D::StartAwake},
        {"StartAsleep", RigidbodySleepMode2D::StartAsleep}};
};

namespace {
b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
}  // namespace

// Only a registered component has something to clean up; after OnDisable or ForgetWorld it does
// nothing.
Rigidbody2D::~Rigidbody2D() {
    if (registered_)
        if (PhysicsSystem* physics = PhysicsSystem::Current()) {
            DestroyBody(*physics);
            physics->Unregister(this);
        }
}

void Rigidbody2D::Fields(FieldReader& f) {
    f("bodyType", bodyType_)("mass", mass_)("useAutoMass", useAutoMass_)("drag", drag_)(
        "angularDrag", angularDrag_)("gravityScale", gravityScale_)(
        "freezeRotation", freezeRotation_)("simulated", simulated_)("sleepMode", sleepMode_)(
        "velocity", velocity_)("angularVelocity", angularVelocity_);
}

// Registers without creating the body, and the check on registered_ keeps a second call from
// entering it twice.
void Rigidbody2D::OnEnable() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || registered_) return;
    registered_ = true;
    physics->Register(this);
}

void Rigidbody2D::OnDisable() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || !registered_) return;
    if (body_) {
        // Saved while the body still exists, so that CreateBody can start the next one with the
        // same motion.
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    DestroyBody(*physics);
    registered_ = false;
    physics->Unregister(this);
}

// Drops the pointers without destroying anything, so it fits only when the Box2D world goes and
// frees its bodies itself. OnEnable can then register the component anew.
void Rigidbody2D::ForgetWorld() {
    body_ = nullptr;
    registered_ = false;
    colliders_.clear();
}

// Null when the component is not registered or there is no physics; callers then fall back on the
// stored fields. The const_cast is there because getters too must first follow a moved transform.
b2Body* Rigidbody2D::LiveBody() const {
    if (!body_ && registered_)
        if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
    if (body_) const_cast<Rigidbody2D*>(this)->FollowTransform();
    return body_;
}

void Rigidbody2D::FollowTransform() {
    // The object was moved by code since the body last saw it: the body goes there too.
    const Transform& t = transform();
    Vec3 p = t.position();
    float r = t.rotation();
    // An exact comparison works because the synced values are copies of what the transform
    // returned.
    if (p == syncedPosition_ && r == syncedRotation_) return;
    // Places the body directly and leaves its velocity as it is.
    body_->SetTransform({p.x, p.y}, r * math::kDeg2Rad);
    syncedPosition_ = p;
    syncedRotation_ = r;
}

void Rigidbody2D::CreateBody(PhysicsSystem& physics) {
    Transform& t = transform();
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    Vec3 p = t.position();
    def.position.Set(p.x, p.y);
    def.angle = t.rotation() * math::kDeg2Rad;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * math::kDeg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    // A Sleep() called before there was a body takes effect here, once: the flag is cleared below.
    def.awake = !asleepAtCreation_ && sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.enabled = simulated_;
    // The way back from a Box2D body to its component.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics.world().CreateBody(&def);
    asleepAtCreation_ = false;
    syncedPosition_ = p;
    syncedRotation_ = t.rotation();
    syncedScale_ = t.lossyScale();
    // The body has no fixtures yet, so its mass has to wait until colliders are attached.
    physics.MarkMassDirty(this);
}

void Rigidbody2D::DestroyBody(PhysicsSystem& physics) {
    if (!body_) return;
    // Colliders go back to standing alone (or to a body further up) until a body takes them.
    std::vector<Collider2D*> colliders = colliders_;
    // Loops over a copy, so that changes to colliders_ during Detach cannot disturb it.
    for (Collider2D* c : colliders) {
        c->Detach(physics);
        // A collider that is itself unregistered must not be queued for new shapes.
        if (c->registered_) physics.MarkPending(c);
    }
    physics.world().DestroyBody(body_);
    body_ = nullptr;
    colliders_.clear();
}

void Rigidbody2D::MarkMassDirty() {
    if (PhysicsSystem* physics = PhysicsSystem::Current(); physics && body_)
        physics->MarkMassDirty(this);
}

void Rigidbody2D::ApplyMass() {
    // Box2D gives mass to dynamic bodies only.
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    float m = 0, inertia = 0;
    b2Vec2 center(0, 0);
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) {
            b2MassData md;
            f->GetShape()->ComputeMass(&md, c->density_);
            m += md.mass;
            center += md.mass * md.center;
            inertia += md.I;
        }
    // Turns the weighted sum into the centre of mass. Without mass the centre stays at the body's
    // origin.
    if (m > 0) center *= 1 / m;
    b2MassData data;
    data.center = center;
    if (useAutoMass_) {
        data.mass = m;
        data.I = inertia;
    } else {
        // The set mass with the shapes' distribution: inertia scales with it.
        float target = std::max(mass_, 1e-4f);
        // Shape inertia is measured about the body's origin; this takes out the part due to the
        // centre's offset.
        float aboutCenter = inertia - m * b2Dot(center, center);
        // The floor of 1e-4 matters because Box2D replaces a mass of zero or less with 1.
        data.mass = target;
        // Scales the inertia about the centre and adds the offset back for the new mass. With m =
        // 2, inertia 5 and centre (1, 0), aboutCenter is 3; a target of 4 gives 3 * 2 + 4 * 1 =
        // 10.
        data.I = m > 0 ? aboutCenter * (target / m) + target * b2Dot(center, center) : 0;
    }
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (b2Body* b = LiveBody()) {
        b->SetType(ToBox2D(type));
        // SetType makes Box2D recompute the mass from the fixtures, which would lose a set mass.
        MarkMassDirty();
    }
}

float Rigidbody2D::mass() const {
    if (useAutoMass_)
        if (b2Body* b = LiveBody()) {
            // LiveBody flushes only when the body is missing, so a pending mass change needs this
            // one.
            if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
            return b->GetMass();
        }
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    if (LiveBody()) {
        MarkMassDirty();
        body_->SetAwake(true);
    }
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    useAutoMass_ = autoMass;
    if (LiveBody()) MarkMassDirty();
}

float Rigidbody2D::inertia() const {
    if (b2Body* b = LiveBody()) {
        if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
        // About the body's origin, not its centre of mass.
        return b->GetInertia();
    }
    return 0;
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    if (b2Body* b = LiveBody()) b->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (b2Body* b = LiveBody()) b->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (b2Body* b = LiveBody()) {
        b->SetGravityScale(scale);
        // A sleeping body would not notice the new gravity.
        b->SetAwake(true);
    }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (b2Body* b = LiveBody()) {
        b->SetFixedRotation(freeze);
        // SetFixedRotation also resets the mass data in Box2D.
        MarkMassDirty();
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (b2Body* b = LiveBody()) b->SetEnabled(simulated);
}

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = LiveBody()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    // Box2D wakes the body for a velocity other than zero; setting zero leaves a sleeper asleep.
    if (b2Body* b = LiveBody()) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = LiveBody()) return b->GetAngularVelocity() * math::kRad2Deg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = LiveBody()) b->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

Vec2 Rigidbody2D::position() const {
    if (b2Body* b = LiveBody()) return {b->GetPosition().x, b->GetPosition().y};
    return transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 p) {
    Transform& t = transform();
    // Box2D knows no z, so the transform's own is kept.
    t.SetPosition({p.x, p.y, t.position().z});
    if (b2Body* b = LiveBody()) {
        b->SetTransform({p.x, p.y}, b->GetAngle());
        // Read back from the transform, so that the next comparison in FollowTransform finds no
        // difference.
        syncedPosition_ = t.position();
    }
}

float Rigidbody2D::rotation() const {
    if (b2Body* b = LiveBody()) return b->GetAngle() * math::kRad2Deg;
    return transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    transform().SetRotation(degrees);
    if (b2Body* b = LiveBody()) {
        b->SetTransform(b->GetPosition(), degrees * math::kDeg2Rad);
        syncedRotation_ = transform().rotation();
    }
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = LiveBody()) {
        if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
        return {b->GetWorldCenter().x, b->GetWorldCenter().y};
    }
    return position();
}

// Only notes the target; a later call replaces one not yet used.
void Rigidbody2D::MovePosition(Vec2 p) {
    hasMoveTarget_ = true;
    moveTarget_ = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    hasRotationTarget_ = true;
    rotationTarget_ = degrees;
}

// Without a body the push is lost, not stored. An impulse changes the velocity at once, by 2 for
// an impulse of 4 on mass 2, while a force acts over the next step. The true wakes the body.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = LiveBody();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        b->ApplyForceToCenter({force.x, force.y}, true);
}

// A push that misses the centre of mass also makes the body spin.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 p, ForceMode2D mode) {
    b2Body* b = LiveBody();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse({force.x, force.y}, {p.x, p.y}, true);
    else
        b->ApplyForce({force.x, force.y}, {p.x, p.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    b2Body* b = LiveBody();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

// Putting a Box2D body to sleep also clears its velocities and forces. Without a body the wish is
// kept for CreateBody.
void Rigidbody2D::Sleep() {
    if (b2Body* b = LiveBody())
        b->SetAwake(false);
    else
        asleepAtCreation_ = true;
}

void Rigidbody2D::WakeUp() {
    asleepAtCreation_ = false;
    if (b2Body* b = LiveBody()) b->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    if (b2Body* b = LiveBody()) return !b->IsAwake();
    // Foretells the state in which CreateBody would start the body.
    return asleepAtCreation_ || sleepMode_ == RigidbodySleepMode2D::StartAsleep;
}

std::vector<Collider2D*> Rigidbody2D::attachedColliders() const {
    // Attaches waiting colliders first, so that ones just enabled are in the list.
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
    return colliders_;
}

}  // namespace bm
