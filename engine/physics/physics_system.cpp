/*
 * Owns the Box2D world and carries state between it and the components. Registered components and
 * later changes wait in pending lists until Flush turns them into Box2D objects, bodies before
 * colliders before joints before masses. Step brings transforms in, runs the world, writes poses
 * back and then delivers contacts. The listener only queues contacts in events_, because Box2D
 * locks the world while it steps; component calls run afterwards and may change the world.
 */
#include "engine/physics/physics_system.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace bm {
namespace {
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
Vec2 ToVec(b2Vec2 v) {
    return {v.x, v.y};
}
}  // namespace

// Box2D's callbacks: contacts are only written down here, never delivered.
class PhysicsSystem::Listener : public b2ContactListener,
                                public b2ContactFilter,
                                public b2DestructionListener {
public:
    explicit Listener(PhysicsSystem& system) : system_(system) {}

    void BeginContact(b2Contact* contact) override {
        system_.RecordContact(contact, ContactEvent::Kind::Enter);
        // GatherStays skips the contacts listed here. The pointers are compared but never
        // dereferenced, so a contact that Box2D has since destroyed does no harm in the list.
        if (system_.stepping_) system_.begunThisStep_.push_back(contact);
    }
    void EndContact(b2Contact* contact) override {
        system_.RecordContact(contact, ContactEvent::Kind::Exit);
    }
    // Setting a contact filter replaces Box2D's default one, so category and mask bits on fixtures
    // have no effect; the layer matrix decides. Fixtures without a collider collide with
    // everything.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb) return true;
        return Physics2D::LayersCollide(ca->gameObject()->layer(), cb->gameObject()->layer());
    }
    // Box2D destroys a joint along with either of its bodies and reports it here. The component
    // drops its dangling pointer and is queued, so a later Flush can create the joint again;
    // MarkPending ignores it if it is no longer registered.
    void SayGoodbye(b2Joint* joint) override {
        auto* j = reinterpret_cast<DistanceJoint2D*>(joint->GetUserData().pointer);
        if (!j) return;
        j->ForgetWorld();
        system_.MarkPending(j);
    }
    // Called for fixtures that go with their body, not for those removed by DestroyFixture.
    // Without the erase the collider would keep a dangling pointer.
    void SayGoodbye(b2Fixture* fixture) override {
        if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
    }

private:
    PhysicsSystem& system_;
};

PhysicsSystem::PhysicsSystem() : listener_(std::make_unique<Listener>(*this)) {
    // The settings come first because CreateWorld reads the gravity from them.
    Physics2D::ResetSettings();
    CreateWorld();
    current_ = this;
}

void PhysicsSystem::CreateWorld() {
    Vec2 g = Physics2D::gravity();
    world_ = std::make_unique<b2World>(b2Vec2(g.x, g.y));
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    world_->SetDestructionListener(listener_.get());
    // The ground body belonged to the previous world; null makes groundBody create one in the new
    // world.
    ground_ = nullptr;
}

void PhysicsSystem::SceneUnloaded() {
    // Box2D's proxy ids, contact order and pair order carry the history of every body it held:
    // in a reused world a level plays a little differently after another one.
    if (!bodies_.empty() || !colliders_.empty() || !joints_.empty()) return;
    // The listeners come off first, so the old world cannot call back while CreateWorld replaces
    // it.
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    CreateWorld();
    events_.clear();
    begunThisStep_.clear();
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive the system must not touch the world that goes with it.
    for (Rigidbody2D* b : bodies_) b->ForgetWorld();
    for (Collider2D* c : colliders_) c->ForgetWorld();
    for (DistanceJoint2D* j : joints_) j->ForgetWorld();
    world_->SetDestructionListener(nullptr);
    world_->SetContactListener(nullptr);
    world_.reset();
    // A system constructed later may already have taken over as current and must stay so.
    if (current_ == this) current_ = nullptr;
}

void PhysicsSystem::Register(Rigidbody2D* body) {
    bodies_.push_back(body);
    pendingBodies_.push_back(body);
}
// The lists hold raw pointers, so a body has to leave all three before it is freed.
void PhysicsSystem::Unregister(Rigidbody2D* body) {
    std::erase(bodies_, body);
    std::erase(pendingBodies_, body);
    std::erase(massDirty_, body);
}
void PhysicsSystem::Register(Collider2D* collider) {
    colliders_.push_back(collider);
    MarkPending(collider);
}
void PhysicsSystem::Unregister(Collider2D* collider) {
    std::erase(colliders_, collider);
    std::erase(pendingColliders_, collider);
}
void PhysicsSystem::Register(DistanceJoint2D* joint) {
    joints_.push_back(joint);
    MarkPending(joint);
}
void PhysicsSystem::Unregister(DistanceJoint2D* joint) {
    std::erase(joints_, joint);
    std::erase(pendingJoints_, joint);
}
// The flag keeps a collider in the queue at most once, however many changes it gets. Flush clears
// it before calling Attach, so a collider can be queued again from there.
void PhysicsSystem::MarkPending(Collider2D* collider) {
    if (collider->pending_) return;
    collider->pending_ = true;
    pendingColliders_.push_back(collider);
}
void PhysicsSystem::MarkPending(DistanceJoint2D* joint) {
    if (joint->pending_ || !joint->registered_) return;
    joint->pending_ = true;
    pendingJoints_.push_back(joint);
}
void PhysicsSystem::MarkMassDirty(Rigidbody2D* body) {
    if (body->massDirty_) return;
    body->massDirty_ = true;
    massDirty_.push_back(body);
}

// A default b2BodyDef is a static body at the origin without rotation, so its local points equal
// world points.
b2Body* PhysicsSystem::groundBody() {
    if (!ground_) {
        b2BodyDef def;
        ground_ = world_->CreateBody(&def);
    }
    return ground_;
}

void PhysicsSystem::Flush() {
    // Work in one round can queue more, such as a joint lost with its body. The limit keeps
    // components that queue each other from looping forever; what is left after 8 rounds waits for
    // the next Flush.
    for (int round = 0; round < 8; ++round) {
        if (pendingBodies_.empty() && pendingColliders_.empty() && pendingJoints_.empty() &&
            massDirty_.empty())
            return;
        std::vector<Rigidbody2D*> bodies;
        // Swapping first means that bodies registered during the loop go to the next round instead
        // of invalidating the iteration. Colliders and joints queued by this loop are still
        // handled in the same round, as their lists are swapped later.
        bodies.swap(pendingBodies_);
        for (Rigidbody2D* b : bodies) {
            if (!b->registered_ || b->body_) continue;
            b->CreateBody(*this);
            // Colliders already standing alone below the new body now belong to it.
            for (Collider2D* c : b->gameObject()->GetComponentsInChildren<Collider2D>())
                if (c->registered_ && c->attached_ != b && c->FindBody() == b) MarkPending(c);
            // A joint without a b2Joint may have been waiting for this body, so it gets another
            // try.
            for (DistanceJoint2D* j : joints_)
                if (!j->joint_) MarkPending(j);
        }
        std::vector<Collider2D*> colliders;
        colliders.swap(pendingColliders_);
        for (Collider2D* c : colliders) {
            c->pending_ = false;
            if (c->registered_) c->Attach(*this);
        }
        std::vector<DistanceJoint2D*> joints;
        joints.swap(pendingJoints_);
        for (DistanceJoint2D* j : joints) {
            j->pending_ = false;
            if (j->registered_ && !j->joint_) j->Create(*this);
        }
        std::vector<Rigidbody2D*> masses;
        // Masses come last, when the colliders of this round are attached, and a body marked
        // several times is computed once.
        masses.swap(massDirty_);
        for (Rigidbody2D* b : masses) {
            b->massDirty_ = false;
            if (b->body_) b->ApplyMass();
        }
    }
}

void PhysicsSystem::SyncTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body) continue;
        rb->FollowTransform();
        // Box2D bodies have no scale, so a new scale has to be put into the shapes by attaching
        // the colliders again.
        if (Vec3 s = rb->transform().lossyScale(); s != rb->syncedScale_) {
            rb->syncedScale_ = s;
            for (Collider2D* c : rb->colliders_) MarkPending(c);
        }
    }
    // Shapes follow their objects: alone-standing colliders when moved, and colliders on child
    // objects of kinematic and static bodies when moved on them.
    for (Collider2D* c : colliders_)
        if (c->ownsBody_ && c->PlacementChanged()) MarkPending(c);
    // Parts of a dynamic body (a drawn line's segments) keep their place on it: checking
    // thousands of them every step would cost more than the step; MarkShapeDirty moves one.
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_ || rb->body_->GetType() == b2_dynamicBody) continue;
        for (Collider2D* c : rb->colliders_)
            if (c->links_ > 0 && c->PlacementChanged()) MarkPending(c);
    }
    // The loops above only mark colliders. This Flush applies the marks, so a query or step that
    // follows sees the new shapes.
    Flush();
}

// Static bodies are left out, so the world counts as idle once no kinematic or dynamic body is
// awake.
bool PhysicsSystem::Busy() const {
    for (Rigidbody2D* body : bodies_)
        if (b2Body* b = body->LiveBody(); b && b->GetType() != b2_staticBody && b->IsAwake())
            return true;
    return false;
}

void PhysicsSystem::FixedStep() {
    Step(Time::kFixedDeltaTime);
}

void PhysicsSystem::Step(float dt) {
    // SyncTransforms skips bodies that have no b2Body yet, so pending ones are created first.
    Flush();
    SyncTransforms();
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || (!rb->hasMoveTarget_ && !rb->hasRotationTarget_)) continue;
        rb->velocityBeforeMove_ = ToVec(body->GetLinearVelocity());
        rb->angularVelocityBeforeMove_ = body->GetAngularVelocity();
        // A move target is reached by velocity, so the body still meets contacts on its way. The
        // whole offset is set first and divided by dt below: from x = 1 to 1.5 with dt 0.02, 0.5
        // becomes 25 units per second.
        if (rb->hasMoveTarget_)
            body->SetLinearVelocity(b2Vec2(rb->moveTarget_.x, rb->moveTarget_.y) -
                                    body->GetPosition());
        // Targets are in degrees and Box2D angles in radians: a turn of 9 degrees is about 0.157,
        // which over a dt of 0.02 gives about 7.85 radians per second.
        if (rb->hasRotationTarget_)
            body->SetAngularVelocity(rb->rotationTarget_ * math::kDeg2Rad - body->GetAngle());
        body->SetLinearVelocity((1 / dt) * body->GetLinearVelocity());
        if (rb->hasRotationTarget_) body->SetAngularVelocity(body->GetAngularVelocity() / dt);
        // Box2D wakes a body by itself only for a non-zero velocity; one already at its target
        // would stay asleep.
        body->SetAwake(true);
    }
    begunThisStep_.clear();
    stepping_ = true;
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_ || (!rb->hasMoveTarget_ && !rb->hasRotationTarget_)) continue;
        // A move lasts one step; the body keeps the motion it had of its own.
        if (rb->hasMoveTarget_)
            rb->body_->SetLinearVelocity({rb->velocityBeforeMove_.x, rb->velocityBeforeMove_.y});
        if (rb->hasRotationTarget_) rb->body_->SetAngularVelocity(rb->angularVelocityBeforeMove_);
        rb->hasMoveTarget_ = rb->hasRotationTarget_ = false;
    }
    // Poses are written before Deliver, so contact calls see the objects where the step left them.
    // Stays are gathered after the step's enters and exits and so are delivered after them.
    WriteBackTransforms();
    GatherStays();
    Deliver();
}

void PhysicsSystem::WriteBackTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || body->GetType() == b2_staticBody) continue;
        b2Vec2 p = body->GetPosition();
        float degrees = body->GetAngle() * math::kRad2Deg;
        // An exact match with the last synced pose leaves the transform alone, so a resting body
        // causes no writes.
        if (p.x == rb->syncedPosition_.x && p.y == rb->syncedPosition_.y &&
            degrees == rb->syncedRotation_)
            continue;
        Transform& t = rb->transform();
        // Box2D has no z, so the depth from the last sync is kept.
        t.SetPosition({p.x, p.y, rb->syncedPosition_.z});
        t.SetRotation(degrees);
        // What the transform reads back is what the next step compares against.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
    }
}

// Copies what delivery needs, since the b2Contact may be gone by then. The collider pointers stay
// raw, which is why Forget must clear them.
void PhysicsSystem::RecordContact(b2Contact* contact, ContactEvent::Kind kind) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    ContactEvent& e = events_.emplace_back();
    e.kind = kind;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = a;
    e.b = b;
    // Box2D computes no manifold for sensors, and an ended contact has no points left, so these
    // events carry just the two sides.
    if (e.trigger || kind == ContactEvent::Kind::Exit) return;
    b2WorldManifold m;
    contact->GetWorldManifold(&m);
    e.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    for (int i = 0; i < e.pointCount; ++i) {
        e.points[i] = ToVec(m.points[i]);
        e.separations[i] = m.separations[i];
    }
    // Box2D's normal points from A to B; DeliverSide turns it for each side.
    e.normal = ToVec(m.normal);
    e.velocityOfBOnA =
        ToVec(fb->GetBody()->GetLinearVelocity()) - ToVec(fa->GetBody()->GetLinearVelocity());
}

void PhysicsSystem::GatherStays() {
    std::sort(begunThisStep_.begin(), begunThisStep_.end());
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        // Bodies at rest get no stay calls; neither does the step's own enter.
        if (!c->GetFixtureA()->GetBody()->IsAwake() && !c->GetFixtureB()->GetBody()->IsAwake())
            continue;
        if (std::binary_search(begunThisStep_.begin(), begunThisStep_.end(), c)) continue;
        Collider2D* a = ColliderOf(c->GetFixtureA());
        Collider2D* b = ColliderOf(c->GetFixtureB());
        // Stays recur at each step of a touching pair, so they are recorded only if one side
        // listens.
        if (!a || !b || (!a->HasContactListeners() && !b->HasContactListeners())) continue;
        RecordContact(c, ContactEvent::Kind::Stay);
    }
    begunThisStep_.clear();
}

void PhysicsSystem::Deliver() {
    // A contact call may lead back here. The nested call returns at once, and the outer loop picks
    // up whatever was added.
    if (delivering_) return;
    delivering_ = true;
    // Calls may disable colliders, which adds exits; they are delivered in this same pass.
    for (size_t i = 0; i < events_.size() && i < 1000000; ++i) {
        DeliverSide(i, true);
        DeliverSide(i, false);
    }
    events_.clear();
    delivering_ = false;
}

// Entries are blanked rather than erased, so the index Deliver is working on stays valid.
// DeliverSide skips an event with a null side.
void PhysicsSystem::Forget(Collider2D* collider) {
    for (ContactEvent& e : events_) {
        if (e.a == collider) e.a = nullptr;
        if (e.b == collider) e.b = nullptr;
    }
}

void PhysicsSystem::DeliverSide(size_t index, bool sideA) {
    // The event is read again after every call: a call may append to the queue or free a
    // collider (which clears it from the queue).
    auto sides = [&](Collider2D*& self, Collider2D*& other) {
        const ContactEvent& e = events_[index];
        self = sideA ? e.a : e.b;
        other = sideA ? e.b : e.a;
        return self && other;
    };
    Collider2D *self, *other;
    if (!sides(self, other)) return;
    World& world = World::Get();
    auto pending = [&](auto* thing) {
        return world.HasPendingDestroys() ? world.IsDestroyPending(thing) : false;
    };
    if (pending(self) || pending(other)) return;

    // A copy, because a call that appends to events_ may move its storage and leave a reference
    // dangling.
    const ContactEvent e = events_[index];
    Collision2D collision;
    if (!e.trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        collision.relativeVelocity = sideA ? e.velocityOfBOnA : -e.velocityOfBOnA;
        collision.contactCount = e.pointCount;
        // The normal points from the other collider towards self. For a ball A resting on ground B
        // the stored normal is (0, -1): A receives (0, 1) and B receives (0, -1).
        Vec2 normal = sideA ? -e.normal : e.normal;
        for (int i = 0; i < e.pointCount; ++i)
            collision.points[i] = {
                e.points[i], normal, e.separations[i], collision.relativeVelocity, other, self};
    }
    GameObject* targets[2] = {self->gameObject(), nullptr};
    // The rigidbody's object gets the calls too, but only when it differs from the collider's own,
    // so no component is called twice.
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject() != targets[0])
        targets[1] = rb->gameObject();
    bool first = true;
    for (GameObject* target : targets) {
        if (!target) continue;
        for (size_t i = 0;; ++i) {
            // Every call may destroy or deactivate either side (and so the target).
            if (!first) {
                if (!sides(self, other)) return;
                if (pending(self) || pending(other)) return;
            }
            first = false;
            // The count is read after each call, as components may be added or removed by it.
            if (i >= target->components().size()) break;
            // This ends the calls for this target only; the rigidbody's object still gets its turn
            // if both sides remain alive.
            if (!target->activeInHierarchy() || target->isDestroying() || pending(target)) break;
            Component* c = target->components()[i].get();
            if (pending(c)) continue;
            using K = ContactEvent::Kind;
            if (e.trigger) {
                if (e.kind == K::Enter) c->OnTriggerEnter2D(other);
                if (e.kind == K::Stay) c->OnTriggerStay2D(other);
                if (e.kind == K::Exit) c->OnTriggerExit2D(other);
            } else {
                if (e.kind == K::Enter) c->OnCollisionEnter2D(collision);
                if (e.kind == K::Stay) c->OnCollisionStay2D(collision);
                if (e.kind == K::Exit) c->OnCollisionExit2D(collision);
            }
        }
    }
}

}  // namespace bm
