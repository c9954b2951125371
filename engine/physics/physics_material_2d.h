#pragma once
// Friction and bounciness shared by colliders. Loaded by resource path from a small JSON file
// ({"friction": 0.4, "bounciness": 0.9}) or made in code; a change reaches every collider using it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace bm {

class Collider2D;

class PhysicsMaterial2D {
public:
    static constexpr float kDefaultFriction = 0.4f;

    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction, float bounciness)
        : friction_(friction), bounciness_(bounciness) {}

    // Cached by path; null with a log line when missing or malformed.
    static std::shared_ptr<PhysicsMaterial2D> Load(std::string_view resourcePath);
    static void ClearCache();

    const std::string& name() const { return name_; }
    float friction() const { return friction_; }
    float bounciness() const { return bounciness_; }
    void SetFriction(float friction);
    void SetBounciness(float bounciness);

private:
    friend class Collider2D;
    void AddUser(Collider2D* collider);
    void RemoveUser(Collider2D* collider);
    void NotifyUsers();

    std::string name_;
    float friction_ = kDefaultFriction;
    float bounciness_ = 0;
    std::vector<Weak<Collider2D>> users_;
};

}  // namespace bm
