/*
 * Turns collider components into Box2D fixtures and keeps them in step with their objects. Each
 * kind of collider describes its shapes in local space through BuildShapes; Attach picks the body,
 * converts the shapes to the body's frame and creates or updates the fixtures. Shape setters only
 * mark the collider as pending, while trigger, material and density changes act without rebuilding
 * shapes. After each Attach the placement is remembered, so that PlacementChanged can tell when
 * the fixtures no longer match the transforms.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/convex_decomposition.h"
#include "engine/physics/distance_joint_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/renderer.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {

// Box2D welds points closer than half a slop and refuses shapes without area; anything this
// small is replaced by a tiny box so that a zero-length segment still has a body part.
constexpr float kMinExtent = 2 * b2_linearSlop;

// A circle cannot be stretched, so the larger axis decides: a scale of (2, -3) gives 3.
float AbsMax(Vec3 s) {
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

// Accepts points that Box2D can make a polygon of: 3 to b2_maxPolygonVertices, no two nearly the
// same, and enclosing some area.
bool UsableConvex(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (b2DistanceSquared(p[i], p[j]) < kMinExtent * kMinExtent) return false;
    // The sum is twice the signed area. Its sign is dropped because mirrored objects reverse the
    // winding.
    float area2 = 0;
    for (size_t i = 0; i < p.size(); ++i) area2 += b2Cross(p[i], p[(i + 1) % p.size()]);
    return std::fabs(area2) > kMinExtent * kMinExtent;
}

// A thin box along the longest span of the points, at least kMinExtent each way.
b2PolygonShape TinyBox(const std::vector<b2Vec2>& p) {
    b2Vec2 a = p.empty() ? b2Vec2(0, 0) : p[0], b = a;
    // Starts below zero so that even coincident points, at distance 0, are taken as the pair.
    float best = -1;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (float d = b2DistanceSquared(p[i], p[j]); d > best) {
                best = d;
                a = p[i];
                b = p[j];
            }
    b2Vec2 axis = b - a;
    float length = axis.Normalize();
    // Points that coincide have no direction, and Normalize leaves such a vector unnormalized, so
    // the x axis is used.
    if (length < b2_epsilon) axis.Set(1, 0);
    b2Vec2 normal(-axis.y, axis.x);
    // The farthest distance of a point from the long axis. Points in a row at x = 0, 1 and 4 give
    // 0, and so a box 4 long and kMinExtent thick.
    float thickness = 0;
    for (const b2Vec2& q : p) thickness = std::max(thickness, std::fabs(b2Dot(q - a, normal)));
    b2PolygonShape box;
    box.SetAsBox(std::max(length, kMinExtent) / 2, std::max(thickness, kMinExtent) / 2,
                 0.5f * (a + b), std::atan2(axis.y, axis.x));
    return box;
}

// One converted shape held by value; type says which of the three members is filled in. The
// pointer from shape() lasts only as long as the vector holding this object does not grow.
struct BuiltShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    b2Shape::Type type = b2Shape::e_polygon;
    b2Shape* shape() {
        return type == b2Shape::e_polygon  ? static_cast<b2Shape*>(&polygon)
               : type == b2Shape::e_circle ? static_cast<b2Shape*>(&circle)
                                           : static_cast<b2Shape*>(&edge);
    }
};

}  // namespace

// Also covers a collider destroyed while still enabled. Fixtures carry a pointer to their
// collider, so they must go before it does.
Collider2D::~Collider2D() {
    if (material_) material_->RemoveUser(this);
    if (PhysicsSystem* physics = PhysicsSystem::Current()) {
        if (registered_) {
            Detach(*physics);
            physics->Unregister(this);
        }
        physics->Forget(this);
    }
}

// Shared by the Fields methods of the collider kinds, which call it before reading their own
// values. An empty material path leaves the current material in place.
void Collider2D::ReadBaseFields(FieldReader& f) {
    f("isTrigger", isTrigger_)("offset", offset_)("density", density_)("material", materialPath_);
    if (!materialPath_.empty()) SetSharedMaterial(PhysicsMaterial2D::Load(materialPath_));
}

void Collider2D::Fields(FieldReader& f) {
    ReadBaseFields(f);
}

// Only registers; the body and fixtures come from Attach. The flag makes a second call harmless.
void Collider2D::OnEnable() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || registered_) return;
    registered_ = true;
    physics->Register(this);
}

// Removes the fixtures at once, and the collider's own body if it has one. Clearing pending_ drops
// a rebuild that was still waiting.
void Collider2D::OnDisable() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics || !registered_) return;
    Detach(*physics);
    registered_ = false;
    pending_ = false;
    physics->Unregister(this);
}

// Clears the pointers without calling Box2D, unlike Detach. It suits a world that is going away,
// since that takes its bodies and fixtures with it.
void Collider2D::ForgetWorld() {
    fixtures_.clear();
    body_ = nullptr;
    attached_ = nullptr;
    ownsBody_ = false;
    registered_ = false;
    pending_ = false;
}

// An unregistered collider needs no mark, because Attach reads the current fields whenever it
// runs.
void Collider2D::MarkShapeDirty() {
    if (PhysicsSystem* physics = PhysicsSystem::Current(); physics && registered_)
        physics->MarkPending(this);
}

// The nearest body wins, starting with the collider's own object. A Rigidbody2D that has no Box2D
// body yet is passed over and the search goes on upwards.
Rigidbody2D* Collider2D::FindBody() const {
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body_) return rb;
    return nullptr;
}

void Collider2D::Detach(PhysicsSystem& physics) {
    if (body_) {
        // Destroying a body destroys its fixtures too. A Rigidbody2D's body may carry other
        // colliders, so there only this collider's fixtures are removed.
        if (ownsBody_) {
            physics.world().DestroyBody(body_);
        } else {
            for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
        }
    }
    fixtures_.clear();
    if (attached_) {
        std::erase(attached_->colliders_, this);
        attached_->MarkMassDirty();
    }
    body_ = nullptr;
    attached_ = nullptr;
    ownsBody_ = false;
    links_ = 0;
}

// Serves both the first build and every later update. The order matters: settle the body, move it
// to its object's place, and only then convert the shapes, which are expressed relative to that
// place.
void Collider2D::Attach(PhysicsSystem& physics) {
    Rigidbody2D* rb = FindBody();
    // The body is kept if it belongs to the same Rigidbody2D, or if there is still none and the
    // collider has its own. An object moved under a Rigidbody2D fails both tests, so its own body
    // is destroyed and it joins the parent's.
    bool sameBody = body_ && ((rb && attached_ == rb) || (!rb && ownsBody_));
    if (!sameBody) Detach(physics);

    if (!body_) {
        if (rb) {
            body_ = rb->body_;
            attached_ = rb;
            rb->colliders_.push_back(this);
        } else {
            // A default b2BodyDef is static, so a collider without a Rigidbody2D becomes fixed
            // scenery.
            b2BodyDef def;
            Vec3 p = transform().position();
            def.position.Set(p.x, p.y);
            def.angle = transform().rotation() * math::kDeg2Rad;
            body_ = physics.world().CreateBody(&def);
            ownsBody_ = true;
        }
    }
    Transform& t = transform();
    if (ownsBody_) {
        Vec3 p = t.position();
        if (b2Vec2(p.x, p.y) != body_->GetPosition() ||
            t.rotation() * math::kDeg2Rad != body_->GetAngle())
            body_->SetTransform({p.x, p.y}, t.rotation() * math::kDeg2Rad);
    } else if (Transform& bt = attached_->transform();
               bt.position() != attached_->syncedPosition_ ||
               bt.rotation() != attached_->syncedRotation_) {
        // The body's object was moved by code since the last step: follow it first.
        attached_->syncedPosition_ = bt.position();
        // Storing the new values keeps the next Attach from taking the same move for another one.
        attached_->syncedRotation_ = bt.rotation();
        body_->SetTransform({attached_->syncedPosition_.x, attached_->syncedPosition_.y},
                            attached_->syncedRotation_ * math::kDeg2Rad);
    }

    // The shapes in the body's frame: the object's full transform, then back out of the body.
    const b2Transform& xf = body_->GetTransform();
    // Goes through world space because a Box2D transform has no scale, so scaling has to be baked
    // into the points. With the body at (10, 0) and not rotated, a point at world (12, 1) becomes
    // (2, 1).
    auto toBody = [&](Vec2 local) {
        Vec3 w = t.TransformPoint(Vec3(local));
        return b2MulT(xf, b2Vec2(w.x, w.y));
    };
    std::vector<ColliderShape> shapes;
    BuildShapes(shapes);
    std::vector<BuiltShape> built;
    for (const ColliderShape& s : shapes) {
        if (s.kind == ColliderShape::Kind::Circle) {
            BuiltShape& b = built.emplace_back();
            b.type = b2Shape::e_circle;
            b.circle.m_p = toBody(s.center);
            // Zero radius or scale would leave a circle without size, so one slop is the least.
            b.circle.m_radius = std::max(s.radius * AbsMax(t.lossyScale()), b2_linearSlop);
        } else if (s.kind == ColliderShape::Kind::Chain) {
            std::vector<b2Vec2> pts;
            for (Vec2 p : s.points) {
                b2Vec2 q = toBody(p);
                // Each point is compared with the last one kept, not the last one read, so a run
                // of tiny steps still yields a point once it has gone far enough.
                if (pts.empty() ||
                    b2DistanceSquared(q, pts.back()) > 4 * b2_linearSlop * b2_linearSlop)
                    pts.push_back(q);
            }
            // End points lying on the start are dropped first, so that closing the loop below adds
            // no edge of almost zero length. A square of four points then gets its first point
            // again and yields four edges.
            if (s.loop)
                while (pts.size() > 1 && b2DistanceSquared(pts.front(), pts.back()) <=
                                             4 * b2_linearSlop * b2_linearSlop)
                    pts.pop_back();
            // A chain that shrank to too few points yields no shape, whereas a polygon too small
            // to use still gets a tiny box.
            if (pts.size() < (s.loop ? 3u : 2u)) continue;
            if (s.loop) pts.push_back(pts.front());
            // Box2D's chains collide from one side only; edge colliders stop things from both.
            for (size_t i = 1; i < pts.size(); ++i) {
                BuiltShape& b = built.emplace_back();
                b.type = b2Shape::e_edge;
                b.edge.SetTwoSided(pts[i - 1], pts[i]);
            }
        } else {
            // Box2D polygons are convex with a limited number of corners, so the outline is split
            // in local space before its points are converted.
            std::vector<std::vector<Vec2>> pieces =
                DecomposeConvex(s.points, b2_maxPolygonVertices);
            // If the split finds nothing, the raw points go on as one piece and end as a polygon
            // or a tiny box.
            if (pieces.empty() && !s.points.empty()) pieces.push_back(s.points);
            for (auto& piece : pieces) {
                std::vector<b2Vec2> pts;
                for (Vec2 p : piece) pts.push_back(toBody(p));
                BuiltShape& b = built.emplace_back();
                if (UsableConvex(pts))
                    b.polygon.Set(pts.data(), static_cast<int32>(pts.size()));
                else
                    b.polygon = TinyBox(pts);
            }
        }
    }
    // Warns once per collider, because Attach may run many times with the same empty result.
    if (built.empty() && !warnedShape_) {
        warnedShape_ = true;
        Log::Warning("collider on " + gameObject()->name() + " has no usable shape");
    }

    // The same kinds of shape as before are changed in place, so contacts carry on.
    bool inPlace = fixtures_.size() == built.size();
    // The casts below rely on this check: each fixture's shape must already be of the type copied
    // into it.
    for (size_t i = 0; inPlace && i < built.size(); ++i)
        inPlace = fixtures_[i]->GetType() == built[i].type;
    // Friction, restitution and the sensor flag are not touched on this path; ApplyMaterial and
    // ApplyTrigger set them on existing fixtures when they change.
    if (inPlace) {
        for (size_t i = 0; i < built.size(); ++i) {
            if (built[i].type == b2Shape::e_circle)
                *static_cast<b2CircleShape*>(fixtures_[i]->GetShape()) = built[i].circle;
            else if (built[i].type == b2Shape::e_edge)
                *static_cast<b2EdgeShape*>(fixtures_[i]->GetShape()) = built[i].edge;
            else
                *static_cast<b2PolygonShape*>(fixtures_[i]->GetShape()) = built[i].polygon;
        }
        // The pose stays the same, but SetTransform makes Box2D recompute the fixtures' bounding
        // boxes. Without it the broad phase would go on using those of the old shapes.
        if (!built.empty()) body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    } else {
        for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
        fixtures_.clear();
        for (BuiltShape& b : built) {
            b2FixtureDef def;
            // CreateFixture clones the shape, so the local list can go away afterwards.
            def.shape = b.shape();
            def.density = 0;  // the body's mass is worked out once all its shapes exist
            def.friction = friction();
            def.restitution = bounciness();
            def.isSensor = isTrigger_;
            // Leads from a fixture back to its collider.
            def.userData.pointer = reinterpret_cast<uintptr_t>(this);
            fixtures_.push_back(body_->CreateFixture(&def));
        }
    }
    if (attached_) attached_->MarkMassDirty();
    RememberPlacement();
}

// Records what the fixtures were built from. With its own body that is the world placement.
// Otherwise it is the local placement of each object from this one up to, but not including, the
// body's object, so movement of the body itself does not count as a change.
void Collider2D::RememberPlacement() {
    placed_ = &transform();
    links_ = 0;
    farLinks_.clear();
    if (ownsBody_) {
        nearLink_ = {placed_->position(), placed_->lossyScale(), placed_->rotation()};
        links_ = 1;
        return;
    }
    const Transform* stop = &attached_->transform();
    // For a collider two levels below the body, the first link goes to nearLink_, its parent's to
    // farLinks_[0], and links_ ends at 2.
    for (const Transform* t = placed_; t && t != stop; t = t->parent(), ++links_) {
        Link link{t->localPosition(), t->localScale(), t->localRotation()};
        if (links_ == 0)
            nearLink_ = link;
        else
            farLinks_.push_back(link);
    }
}

// Valid only after RememberPlacement, whose stored links it compares exactly with the current
// ones.
bool Collider2D::PlacementChanged() const {
    if (ownsBody_)
        return !(nearLink_ ==
                 Link{placed_->position(), placed_->lossyScale(), placed_->rotation()});
    // Checked every step for every child collider: the first link is kept inline.
    const Transform* t = placed_;
    if (!(nearLink_ == Link{t->localPosition(), t->localScale(), t->localRotation()})) return true;
    const Transform* stop = &attached_->transform();
    int i = 1;
    // The test of i against links_ comes first, since a longer parent chain would index past
    // farLinks_. A shorter chain leaves the loop early and is caught by the final count.
    for (t = t->parent(); t && t != stop; t = t->parent(), ++i)
        if (i >= links_ || !(farLinks_[static_cast<size_t>(i - 1)] ==
                             Link{t->localPosition(), t->localScale(), t->localRotation()}))
            return true;
    return i != links_;
}

// Tells whether the collider's object or its body's object has a component that might care about
// contacts. The type checks are slow, so the answer is cached under a hash of the component
// addresses and worked out again when that hash changes.
bool Collider2D::HasContactListeners() {
    GameObject* objects[2] = {gameObject(), attached_ ? attached_->gameObject() : nullptr};
    std::uintptr_t signature = 1;
    for (GameObject* o : objects)
        if (o)
            for (auto& c : o->components())
                signature = signature * 31 + reinterpret_cast<std::uintptr_t>(c.get());
    if (signature == listenerSignature_) return hasListeners_;
    listenerSignature_ = signature;
    hasListeners_ = false;
    for (GameObject* o : objects)
        if (o)
            for (auto& c : o->components()) {
                Component* p = c.get();
                // Colliders, bodies, distance joints and renderers are ruled out. Any other
                // component counts, whether or not it handles contacts.
                if (!dynamic_cast<Collider2D*>(p) && !dynamic_cast<Rigidbody2D*>(p) &&
                    !dynamic_cast<DistanceJoint2D*>(p) && !dynamic_cast<Renderer*>(p))
                    hasListeners_ = true;
            }
    return hasListeners_;
}

void Collider2D::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ApplyTrigger();
}

void Collider2D::ApplyTrigger() {
    // Changes the live fixtures directly, so their shapes need no rebuild.
    for (b2Fixture* f : fixtures_) f->SetSensor(isTrigger_);
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeDirty();
}

// Fixtures are created with density 0, so a new value affects nothing but the mass of the attached
// Rigidbody2D.
void Collider2D::SetDensity(float density) {
    density_ = density;
    if (attached_) attached_->MarkMassDirty();
}

// Leaves the old material's user list before joining the new one, so the collider is listed only
// with the material it holds. Null is allowed and brings back the default values.
void Collider2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    if (material_ == material) return;
    if (material_) material_->RemoveUser(this);
    material_ = std::move(material);
    if (material_) material_->AddUser(this);
    ApplyMaterial();
}

float Collider2D::friction() const {
    return material_ ? material_->friction() : PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
    return material_ ? material_->bounciness() : 0.f;
}

void Collider2D::ApplyMaterial() {
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
    }
    // Touching contacts mixed their values when they began.
    if (!body_) return;
    // The body's list also holds contacts of other colliders on it, so each is checked for one of
    // this collider's fixtures before its values are mixed again.
    for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (std::find(fixtures_.begin(), fixtures_.end(), c->GetFixtureA()) != fixtures_.end() ||
            std::find(fixtures_.begin(), fixtures_.end(), c->GetFixtureB()) != fixtures_.end()) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

Rect Collider2D::bounds() const {
    // Applies waiting shape changes first, so a size set just before is already included.
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
    bool any = false;
    b2AABB box;
    for (b2Fixture* f : fixtures_)
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), child);
            // A fresh b2AABB holds no defined values, so the first box is copied and only later
            // ones are combined.
            if (any)
                box.Combine(a);
            else
                box = a;
            any = true;
        }
    // Without fixtures, as when disabled, the result is an empty rectangle at the object's
    // position.
    if (!any) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

// Box2D edges contain no points, so an edge collider answers false everywhere.
bool Collider2D::OverlapPoint(Vec2 point) const {
    if (PhysicsSystem* physics = PhysicsSystem::Current()) physics->Flush();
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

void BoxCollider2D::Fields(FieldReader& f) {
    ReadBaseFields(f);
    f("size", size_)("angle", angle_);
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::SetAngle(float degrees) {
    angle_ = degrees;
    MarkShapeDirty();
}

// The corners turn about the box's own centre and are shifted afterwards, so the angle does not
// swing the offset. A size of (2, 1) gives corners at 1 and 0.5 from the centre, and negative
// sizes count as positive.
void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    Vec2 h{std::fabs(size_.x) / 2, std::fabs(size_.y) / 2};
    ColliderShape& s = out.emplace_back();
    for (Vec2 c : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        s.points.push_back(offset() + math::Rotate(c, angle_));
}

void CircleCollider2D::Fields(FieldReader& f) {
    ReadBaseFields(f);
    f("radius", radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape& s = out.emplace_back();
    s.kind = ColliderShape::Kind::Circle;
    s.center = offset();
    s.radius = std::fabs(radius_);
}

void PolygonCollider2D::Fields(FieldReader& f) {
    ReadBaseFields(f);
    std::vector<Vec2> points;
    f("points", points)("paths", paths_);
    // "points" is a short form for the first path. If both are given it replaces paths_[0] and the
    // other paths stay.
    if (!points.empty()) {
        if (paths_.empty()) paths_.resize(1);
        paths_[0] = std::move(points);
    }
}

// Negative counts become 0. Added paths are empty and make no shape until they have three points.
void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(std::max(count, 0)));
    MarkShapeDirty();
}

std::vector<Vec2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) return;
    // Gaps are filled with empty paths: setting index 3 when there is one path leaves 1 and 2
    // empty.
    if (index >= pathCount()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)] = std::move(points);
    MarkShapeDirty();
}

// Replaces the first path only; any others remain.
void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    SetPath(0, std::move(points));
}

// Each path becomes a solid shape of its own and is split separately from the others.
void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    for (const auto& path : paths_) {
        if (path.size() < 3) continue;
        ColliderShape& s = out.emplace_back();
        for (Vec2 p : path) s.points.push_back(p + offset());
    }
}

void EdgeCollider2D::Fields(FieldReader& f) {
    ReadBaseFields(f);
    f("points", points_);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    // With no shape to build, Attach removes the fixtures left from earlier points.
    if (points_.size() < 2) return;
    ColliderShape& s = out.emplace_back();
    s.kind = ColliderShape::Kind::Chain;
    for (Vec2 p : points_) s.points.push_back(p + offset());
}

}  // namespace bm
