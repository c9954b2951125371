/*
 * Reads friction and bounciness from JSON resources, shares one material per path through a
 * process-wide cache, and passes later changes on to colliders. The setters store the value and
 * call NotifyUsers, which walks a list of weak references, so a destroyed collider is skipped.
 */
#include "engine/physics/physics_material_2d.h"

#include <map>

#include "engine/core/log.h"
#include "engine/physics/collider_2d.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {
std::map<std::string, std::shared_ptr<PhysicsMaterial2D>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<PhysicsMaterial2D>, std::less<>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<PhysicsMaterial2D> PhysicsMaterial2D::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    auto json = Resources::LoadJson(resourcePath);
    // Failures are not cached, so the next call tries again.
    if (!json) return nullptr;
    auto material = std::make_shared<PhysicsMaterial2D>();
    material->name_ = std::string(resourcePath);
    auto number = [&](const char* key, float& out) {
        auto it = json->find(key);
        // A missing key keeps the default: a file with bounciness alone leaves friction at 0.4.
        if (it == json->end()) return;
        if (it->is_number())
            out = it->get<float>();
        else
            Log::Warning("material " + std::string(resourcePath) + ": " + key + " is not a number");
    };
    if (!json->is_object()) {
        Log::Error("material " + std::string(resourcePath) + " is not a JSON object");
        return nullptr;
    }
    number("friction", material->friction_);
    number("bounciness", material->bounciness_);
    cache.emplace(std::string(resourcePath), material);
    return material;
}

void PhysicsMaterial2D::ClearCache() {
    // Materials still held elsewhere live on, but the next Load makes a separate one.
    Cache().clear();
}

void PhysicsMaterial2D::SetFriction(float friction) {
    friction_ = friction;
    NotifyUsers();
}

void PhysicsMaterial2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    NotifyUsers();
}

void PhysicsMaterial2D::AddUser(Collider2D* collider) {
    // Entries of destroyed colliders are swept out here, so the list does not keep growing.
    std::erase_if(users_, [](const Weak<Collider2D>& w) { return !w; });
    users_.emplace_back(collider);
}

void PhysicsMaterial2D::RemoveUser(Collider2D* collider) {
    std::erase_if(users_, [&](const Weak<Collider2D>& w) { return !w || w.Get() == collider; });
}

void PhysicsMaterial2D::NotifyUsers() {
    for (auto& user : users_)
        if (Collider2D* c = user.Get()) c->ApplyMaterial();
}

}  // namespace bm
