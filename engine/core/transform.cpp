/*
 * Keeps the tree of placements and converts between local and world space. Local values are stored
 * and world values are worked out on demand by walking up parent_, so nothing needs refreshing
 * when an ancestor moves. position() and TransformPoint() call each other, one level up at a time,
 * until a root ends the recursion. A child's parent_ and its place in the parent's children_ are
 * one link and must change together.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace bm {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, so size() is the last valid slot: of three siblings two remain, and
    // the 1 << 30 of SetAsLastSibling becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// Takes the first child with a matching name at each level and does not go back to try a later
// namesake. Empty parts are skipped, so "a//b" finds what "a/b" does, and an empty path returns
// this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values are read before the links change; afterwards they would be computed against the
    // new parent.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner_->activeInHierarchy();
    owner_->OnParentChanging(parent_ == nullptr, parent == nullptr);
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent scale of 2 is stored as 3. A zero parent axis cannot be
        // divided out, so the world value is stored as it is.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    owner_->OnHierarchyActiveMaybeChanged(wasActive);
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then moves. At (10, 0), turned 180 degrees and scaled by 2, local (1, 0)
// becomes (2, 0), (-2, 0) and finally (8, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 s = lossyScale();
    Vec2 scaled{local.x * s.x, local.y * s.y};
    Vec2 rotated = math::Rotate(scaled, rotation());
    Vec3 p = position();
    return {p.x + rotated.x, p.y + rotated.y, p.z + local.z * s.z};
}

// Undoes TransformPoint in reverse order. A zero scale has lost the coordinate, so that axis gives
// 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = position();
    Vec2 d = math::Rotate({world.x - p.x, world.y - p.y}, -rotation());
    Vec3 s = lossyScale();
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0,
            s.z != 0 ? (world.z - p.z) / s.z : 0};
}

}  // namespace bm
