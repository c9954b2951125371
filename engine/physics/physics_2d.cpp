/*
 * Answers ray, line and overlap queries from the Box2D world and stores the global gravity and
 * layer matrix. A query goes through ReadyWorld, which brings the world up to date with the
 * transforms, then gathers fixtures by box or ray, drops those Accepts refuses and reports a
 * collider once even when several of its fixtures match. Without a current PhysicsSystem queries
 * come back empty. The settings are static, and constructing a PhysicsSystem resets them.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_system.h"

namespace bm {
namespace {

// Casts are limited to a long, finite segment.
constexpr float kFarAway = 1e5f;

Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// The layer picks one bit of the mask: for layer 2 and a mask of ~(1u << 2) the shift brings a 0
// down to bit 0, so the fixture is refused. Fixtures without a collider are refused too, so
// callers need no null check after ColliderOf.
bool Accepts(const b2Fixture* f, unsigned mask) {
    Collider2D* c = ColliderOf(f);
    if (!c) return false;
    if (f->IsSensor() && !Physics2D::queriesHitTriggers) return false;
    return (mask >> (c->gameObject()->layer() & 31)) & 1u;
}

// SyncTransforms ends in a Flush, so a query also attaches colliders that were still pending.
b2World* ReadyWorld() {
    PhysicsSystem* physics = PhysicsSystem::Current();
    if (!physics) return nullptr;
    // Objects moved by code since the last step are found where they are now.
    physics->SyncTransforms();
    return &physics->world();
}

class AabbCollector : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

// The broad phase compares bounding boxes, so a candidate may still miss the shape and callers
// test it exactly. A chain can turn up once per child.
std::vector<b2Fixture*> Candidates(b2World& world, b2AABB box, unsigned mask) {
    AabbCollector collector;
    world.QueryAABB(&collector, box);
    std::erase_if(collector.found, [&](b2Fixture* f) { return !Accepts(f, mask); });
    // A member of a local is not moved on return by itself; without std::move the vector would be
    // copied.
    return std::move(collector.found);
}

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

// Results come in broad-phase order, not by distance, so with firstOnly the collider returned is
// whichever was found first.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, unsigned mask,
                                      bool firstOnly) {
    std::vector<Collider2D*> out;
    b2World* world = ReadyWorld();
    if (!world) return out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    for (b2Fixture* f : Candidates(*world, box, mask)) {
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
            if (b2TestOverlap(&shape, 0, f->GetShape(), child, xf, f->GetBody()->GetTransform())) {
                AddUnique(out, ColliderOf(f));
                break;
            }
        if (firstOnly && !out.empty()) break;
    }
    return out;
}

class RayCollector : public b2RayCastCallback {
public:
    explicit RayCollector(unsigned mask) : mask_(mask) {}
    std::vector<RaycastHit2D> hits;  // one per collider, in the order found
    // Keeps the nearest hit of a collider with several fixtures: a hit at 0.6 followed by one at
    // 0.3 leaves 0.3. On a tie the earlier one stays.
    void Add(const RaycastHit2D& hit) {
        auto it = std::find_if(hits.begin(), hits.end(),
                               [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        if (it == hits.end())
            hits.push_back(hit);
        else if (hit.fraction < it->fraction)
            *it = hit;
    }
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        // -1 makes Box2D skip this fixture and carry on; 0 would end the cast.
        if (!Accepts(f, mask_)) return -1;
        Add({ColliderOf(f), {point.x, point.y}, {normal.x, normal.y}, 0, fraction});
        // 1 leaves the ray at full length. Returning the fraction would clip it there and lose
        // colliders farther on.
        return 1;
    }

private:
    unsigned mask_;
};

std::vector<RaycastHit2D> Cast(Vec2 start, Vec2 direction, float distance, unsigned mask) {
    std::vector<RaycastHit2D> out;
    b2World* world = ReadyWorld();
    if (!world) return out;
    Vec2 dir = direction.Normalized();
    // The default distance is infinite and would give no usable end point. It becomes 1e5 here,
    // and fractions refer to this shortened length.
    distance = std::min(distance, kFarAway);
    RayCollector collector(mask);
    // Box2D does not see a shape from inside it: those count as hit at the start.
    if (Physics2D::queriesStartInColliders) {
        b2Vec2 p(start.x, start.y);
        b2AABB box{p - b2Vec2(b2_epsilon, b2_epsilon), p + b2Vec2(b2_epsilon, b2_epsilon)};
        // These hits have fraction 0, so a later ray hit on the same collider cannot replace them.
        for (b2Fixture* f : Candidates(*world, box, mask))
            if (f->TestPoint(p)) collector.Add({ColliderOf(f), start, -dir, 0, 0});
    }
    // Box2D's tree asserts on a ray of zero length, so without a usable direction only the start
    // point counts.
    if (distance > b2_epsilon && dir.SqrLength() > 0) {
        Vec2 end = start + dir * distance;
        world->RayCast(&collector, {start.x, start.y}, {end.x, end.y});
    }
    for (RaycastHit2D& hit : collector.hits) {
        hit.distance = hit.fraction * distance;
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.fraction < b.fraction;
    });
    return out;
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    return collider ? &collider->transform() : nullptr;
}

void Physics2D::SetGravity(Vec2 gravity) {
    // Kept here as well as in the world, because SceneUnloaded may replace the world and
    // CreateWorld reads this value.
    gravity_ = gravity;
    if (PhysicsSystem* physics = PhysicsSystem::Current())
        physics->world().SetGravity({gravity.x, gravity.y});
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    // Both rows are written because LayersCollide reads just one: ignoring 3 and 5 clears bit 5 of
    // row 3 and bit 3 of row 5.
    auto set = [&](int a, int b) {
        if (ignore)
            collisionMatrix_[a] &= ~(1u << b);
        else
            collisionMatrix_[a] |= 1u << b;
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs already in contact are filtered again at the next step.
    if (PhysicsSystem* physics = PhysicsSystem::Current())
        for (b2Body* b = physics->world().GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // Without this check LayersCollide would wrap the index and read layer 32 as 0.
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return !LayersCollide(layerA, layerB);
}

void Physics2D::ResetSettings() {
    SetGravity({0, -9.81f});
    std::fill(std::begin(collisionMatrix_), std::end(collisionMatrix_), ~0u);
    queriesHitTriggers = true;
    queriesStartInColliders = true;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask) {
    auto hits = Cast(origin, direction, distance, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                unsigned mask) {
    return Cast(origin, direction, distance, mask);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, unsigned mask) {
    auto hits = LinecastAll(start, end, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 start, Vec2 end, unsigned mask) {
    return Cast(start, end - start, (end - start).Length(), mask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, unsigned mask) {
    std::vector<Collider2D*> out;
    b2World* world = ReadyWorld();
    if (!world) return out;
    b2Vec2 p(point.x, point.y);
    // The tiny box only finds candidates; TestPoint decides. Box2D's edge and chain shapes contain
    // no point, so they are not found here.
    b2AABB box{p - b2Vec2(b2_epsilon, b2_epsilon), p + b2Vec2(b2_epsilon, b2_epsilon)};
    for (b2Fixture* f : Candidates(*world, box, mask))
        if (f->TestPoint(p)) AddUnique(out, ColliderOf(f));
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, unsigned mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, unsigned mask) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_epsilon);
    b2Transform xf({center.x, center.y}, b2Rot(0));
    return OverlapShape(circle, xf, mask, false);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, unsigned mask) {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_epsilon);
    b2Transform xf({center.x, center.y}, b2Rot(0));
    auto found = OverlapShape(circle, xf, mask, true);
    return found.empty() ? nullptr : found.front();
}

namespace {
// SetAsBox takes half sizes: (4, -2) gives 2 and 1. A zero side is raised to b2_linearSlop, as a
// polygon needs some area.
b2PolygonShape QueryBox(Vec2 size) {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) / 2, b2_linearSlop),
                 std::max(std::fabs(size.y) / 2, b2_linearSlop));
    return box;
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  unsigned mask) {
    b2Transform xf({center.x, center.y}, b2Rot(angle * math::kDeg2Rad));
    return OverlapShape(QueryBox(size), xf, mask, false);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, unsigned mask) {
    b2Transform xf({center.x, center.y}, b2Rot(angle * math::kDeg2Rad));
    auto found = OverlapShape(QueryBox(size), xf, mask, true);
    return found.empty() ? nullptr : found.front();
}

}  // namespace bm
