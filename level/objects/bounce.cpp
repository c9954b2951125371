#include "level/objects/bounce.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_material_2d.h"
#include "engine/template/field_reader.h"

namespace bm {
namespace {

// The pads the ball is inside share one memory of its own material, so that overlapping pads
// hand it back when it leaves the last of them rather than one pad's bouncy material.
struct BallInPads {
    Weak<Collider2D> ball;
    std::shared_ptr<PhysicsMaterial2D> own;
    int pads = 0;
};

BallInPads& Memory() {
    static BallInPads memory;
    return memory;
}

}  // namespace

void Bounce::Fields(FieldReader& f) {
    f("bounceMaterial", bounceMaterial)("bounciness", bounciness);
}

void Bounce::Awake() {
    // A copy of its own: the bounciness set here must not reach other users of the resource.
    std::shared_ptr<PhysicsMaterial2D> loaded;
    if (!bounceMaterial.empty()) loaded = PhysicsMaterial2D::Load(bounceMaterial);
    material_ = loaded
                    ? std::make_shared<PhysicsMaterial2D>(loaded->friction(), loaded->bounciness())
                    : std::make_shared<PhysicsMaterial2D>();
}

void Bounce::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("Player") || holdsBall_) return;
    BallInPads& memory = Memory();
    if (memory.ball.Get() != other) memory = {other, other->sharedMaterial(), 0};
    if (memory.pads == 0) memory.own = other->sharedMaterial();
    ++memory.pads;
    holdsBall_ = true;
    originMaterial = memory.own;
    material_->SetBounciness(bounciness);
    other->SetSharedMaterial(material_);
}

void Bounce::OnTriggerExit2D(Collider2D* other) {
    // Only the ball's own leaving counts: a line or a crate leaving the pad does not undress
    // the ball, nor does a ball that never came in.
    if (other && holdsBall_ && Memory().ball.Get() == other) Leave(other);
}

// Pads go with their scene; the ball, going too, is left alone.
void Bounce::OnDestroy() {
    if (holdsBall_ && Memory().pads > 0) --Memory().pads;
    holdsBall_ = false;
}

void Bounce::Leave(Collider2D* ball) {
    holdsBall_ = false;
    BallInPads& memory = Memory();
    if (--memory.pads > 0) return;
    memory.pads = 0;
    ball->SetSharedMaterial(memory.own);
}

}  // namespace bm
