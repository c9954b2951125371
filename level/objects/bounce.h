#pragma once
// A bouncy pad: while the ball is inside it, the ball's collider wears the pad's bouncy
// material; when the ball has left every pad it gets back the material it had before.

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace bm {

class PhysicsMaterial2D;

class Bounce : public Component {
public:
    // A material resource; the pad makes its own when none is named.
    std::string bounceMaterial;
    float bounciness = 0.95f;
    std::shared_ptr<PhysicsMaterial2D> originMaterial;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;

    const std::shared_ptr<PhysicsMaterial2D>& material() const { return material_; }

private:
    void Leave(Collider2D* ball);
    std::shared_ptr<PhysicsMaterial2D> material_;
    bool holdsBall_ = false;
};

}  // namespace bm
