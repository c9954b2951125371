#pragma once
// World-wide physics settings and queries: gravity, the layer collision matrix, ray and line
// casts and overlap tests, each filtered by a layer mask. Casts also report a collider that
// contains the start point (at distance 0) and, by default, trigger colliders.

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace bm {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast's length

    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    Transform* transform() const;
};

class Physics2D {
public:
    static constexpr unsigned kAllLayers = ~0u;
    static constexpr unsigned kDefaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vec2 gravity() { return gravity_; }
    static void SetGravity(Vec2 gravity);
    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;

    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static bool LayersCollide(int layerA, int layerB) {
        return (collisionMatrix_[layerA & 31] >> (layerB & 31)) & 1u;
    }
    // Back to gravity (0, -9.81), a full matrix and casts that hit triggers and start points.
    static void ResetSettings();

    // The nearest hit, or an empty hit.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                unsigned layerMask = kDefaultRaycastLayers);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                                float distance = kInfinity,
                                                unsigned layerMask = kDefaultRaycastLayers);
    static RaycastHit2D Linecast(Vec2 start, Vec2 end, unsigned layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end,
                                                 unsigned layerMask = kDefaultRaycastLayers);

    static Collider2D* OverlapPoint(Vec2 point, unsigned layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                    unsigned layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius,
                                     unsigned layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     unsigned layerMask = kDefaultRaycastLayers);
    // angle in degrees
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle,
                                  unsigned layerMask = kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  unsigned layerMask = kDefaultRaycastLayers);

private:
    static inline Vec2 gravity_{0, -9.81f};
    static inline unsigned collisionMatrix_[32] = {
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
};

}  // namespace bm
