#pragma once
// Keeps the anchor on this object's body at a distance from the connected body's anchor (or
// from a fixed world point when there is no connected body). With maxDistanceOnly it acts as a
// rope: the distance may shrink but not grow.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class b2Joint;

namespace bm {

class PhysicsSystem;
class Rigidbody2D;

class DistanceJoint2D : public Component {
public:
    ~DistanceJoint2D() override;
    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

    Rigidbody2D* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // In this object's local space.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // In the connected body's local space, or in world space without a connected body.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    float distance() const { return distance_; }
    void SetDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool rope);
    bool enableCollision() const { return enableCollision_; }

private:
    friend class PhysicsSystem;
    void Create(PhysicsSystem& physics);
    void Destroy(PhysicsSystem& physics);
    void Recreate();
    void ForgetWorld() { joint_ = nullptr; }

    Weak<Rigidbody2D> connectedBody_;
    Vec2 anchor_;
    Vec2 connectedAnchor_;
    float distance_ = 1;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
    bool enableCollision_ = false;

    b2Joint* joint_ = nullptr;
    bool registered_ = false;
    bool pending_ = false;
};

}  // namespace bm
