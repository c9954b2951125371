#pragma once
// A 2D rigid body on Box2D: its colliders are those on its object and on child objects that
// have no body of their own. Settings made before the body exists are kept and applied when it
// is created; angles are in degrees, angular velocity in degrees per second.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace bm {

class Collider2D;
class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;
    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

    // Mass: set directly (the inertia follows the shapes), or from density and area.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool autoMass);
    float inertia() const;

    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return gravityScale_; }
    // Wakes the body, so a new gravity takes hold at once.
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated takes no part in contacts or queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vec2 worldCenterOfMass() const;

    // Kinematic movement that reaches the target at the end of the next step, pushing what is
    // in the way; on a dynamic body it places it there.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    std::vector<Collider2D*> attachedColliders() const;

    b2Body* body() const { return body_; }

private:
    friend class PhysicsSystem;
    friend class Collider2D;
    b2Body* LiveBody() const;
    void FollowTransform();
    void CreateBody(PhysicsSystem& physics);
    void DestroyBody(PhysicsSystem& physics);
    void ApplyMass();
    void MarkMassDirty();
    void ForgetWorld();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    bool useAutoMass_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    bool asleepAtCreation_ = false;

    b2Body* body_ = nullptr;
    bool registered_ = false;
    bool massDirty_ = false;
    std::vector<Collider2D*> colliders_;
    // Where the body was last put or seen, to notice objects moved by code.
    Vec3 syncedPosition_;
    float syncedRotation_ = 0;
    Vec3 syncedScale_{1, 1, 1};
    bool hasMoveTarget_ = false;
    Vec2 moveTarget_;
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0;
    Vec2 velocityBeforeMove_;
    float angularVelocityBeforeMove_ = 0;
};

}  // namespace bm
