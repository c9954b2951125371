#pragma once
// Base of the 2D colliders. A collider joins the nearest Rigidbody2D on its object or a parent;
// without one it stands still in the world as static geometry. Shapes follow the object's
// transform, scale included; a disabled collider has no shape in the world at all.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace bm {

class PhysicsMaterial2D;
class PhysicsSystem;
class Rigidbody2D;

// One shape of a collider in the collider object's local space.
struct ColliderShape {
    enum class Kind { Polygon, Circle, Chain };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // a simple outline (any winding, convex or not), or edges
    Vec2 center;
    float radius = 0;
    bool loop = false;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;
    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Used for the body's mass when it takes its mass from its colliders.
    float density() const { return density_; }
    void SetDensity(float density);
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    // Null restores the default material.
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    float friction() const;
    float bounciness() const;

    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World-space bounds of the shapes, or an empty rectangle at the object without them.
    Rect bounds() const;
    bool OverlapPoint(Vec2 point) const;

    // Re-reads the shape and placement at the next step or query (done by the setters).
    void MarkShapeDirty();

protected:
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
    void ReadBaseFields(FieldReader& f);

private:
    friend class PhysicsSystem;
    friend class Rigidbody2D;
    friend class PhysicsMaterial2D;
    Rigidbody2D* FindBody() const;
    // (Re)creates the fixtures on the right body; false when the collider has no usable shape.
    void Attach(PhysicsSystem& physics);
    void Detach(PhysicsSystem& physics);
    void Reshape(PhysicsSystem& physics);
    void ApplyMaterial();
    void ApplyTrigger();
    bool PlacementChanged() const;
    // Whether any component on this collider's object or its body's object may want contact
    // calls (the engine's own physics and drawing components do not). Cached by the set of
    // components, so stay calls are not built for the thousands of parts nobody listens to.
    bool HasContactListeners();
    void RememberPlacement();
    void ForgetWorld();

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1;
    std::shared_ptr<PhysicsMaterial2D> material_;
    std::string materialPath_;

    Rigidbody2D* attached_ = nullptr;
    b2Body* body_ = nullptr;
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    bool registered_ = false;
    bool pending_ = false;
    bool warnedShape_ = false;
    std::uintptr_t listenerSignature_ = 0;
    bool hasListeners_ = true;
    // Where the shapes were built from: the local transforms between the collider's object and
    // its body's object, or the world placement of a collider standing alone.
    struct Link {
        Vec3 position, scale;
        float rotation;
        bool operator==(const Link&) const = default;
    };
    const Transform* placed_ = nullptr;
    int links_ = 0;  // 0: not placed, or placed on its body's own object
    Link nearLink_{};
    std::vector<Link> farLinks_;
};

class BoxCollider2D : public Collider2D {
public:
    void Fields(FieldReader& f) override;
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    // Turn of the box about its offset, in degrees.
    float angle() const { return angle_; }
    void SetAngle(float degrees);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{1, 1};
    float angle_ = 0;
};

class CircleCollider2D : public Collider2D {
public:
    void Fields(FieldReader& f) override;
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    float radius_ = 0.5f;
};

// One or more closed outlines, convex or not; each is split into convex pieces for the engine.
class PolygonCollider2D : public Collider2D {
public:
    void Fields(FieldReader& f) override;
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    std::vector<Vec2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);
    // The first outline.
    std::vector<Vec2> points() const { return GetPath(0); }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<std::vector<Vec2>> paths_;
};

// An open chain of edges (or a closed loop): ground lines without area.
class EdgeCollider2D : public Collider2D {
public:
    void Fields(FieldReader& f) override;
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    int pointCount() const { return static_cast<int>(points_.size()); }

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace bm
