#pragma once
// The world's 2D physics: owns the Box2D world, creates the bodies, shapes and joints of the
// physics components, steps it in each fixed step, keeps bodies and transforms in step, and
// delivers the contacts gathered during the step to the components afterwards (Box2D forbids
// changes while it steps). Collision and trigger stay are built from the touching contacts.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collision_2d.h"

class b2World;
class b2Body;
class b2Contact;
class b2Fixture;

namespace bm {

class Collider2D;
class DistanceJoint2D;
class Rigidbody2D;

class PhysicsSystem : public EngineSystem {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Resets the global physics settings (Physics2D) to their defaults.
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The physics of the running world, or null.
    static PhysicsSystem* Current() { return current_; }

    void FixedStep() override;
    // A scene starts in a new Box2D world when nothing of the old one is left.
    void SceneUnloaded() override;
    // An awake body moves on its own.
    bool Busy() const override;
    // One step of dt seconds with everything around it: sync, step, write back, deliver.
    void Step(float dt);
    // Creates what components asked for since the last step; queries and reads call it.
    void Flush();
    // Follows objects moved by code since the last step (and flushes).
    void SyncTransforms();
    b2World& world() { return *world_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class DistanceJoint2D;
    friend class Physics2D;
    class Listener;

    struct ContactEvent {
        enum class Kind : unsigned char { Enter, Stay, Exit };
        Kind kind = Kind::Enter;
        bool trigger = false;
        // Raw: a collider that goes away clears itself from the queue (Forget).
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int pointCount = 0;
        Vec2 points[2];
        float separations[2] = {0, 0};
        Vec2 normal;          // from a towards b
        Vec2 velocityOfBOnA;  // b's velocity less a's
    };

    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void Register(DistanceJoint2D* joint);
    void Unregister(DistanceJoint2D* joint);
    void MarkPending(Collider2D* collider);
    void MarkPending(DistanceJoint2D* joint);
    void MarkMassDirty(Rigidbody2D* body);
    b2Body* groundBody();
    void CreateWorld();

    void WriteBackTransforms();
    void GatherStays();
    void Deliver();
    void DeliverSide(size_t index, bool sideA);
    void Forget(Collider2D* collider);
    void RecordContact(b2Contact* contact, ContactEvent::Kind kind);

    static inline PhysicsSystem* current_ = nullptr;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<DistanceJoint2D*> joints_;
    std::vector<Rigidbody2D*> pendingBodies_;
    std::vector<Collider2D*> pendingColliders_;
    std::vector<DistanceJoint2D*> pendingJoints_;
    std::vector<Rigidbody2D*> massDirty_;
    std::vector<ContactEvent> events_;
    std::vector<b2Contact*> begunThisStep_;
    bool stepping_ = false;
    bool delivering_ = false;
};

}  // namespace bm
