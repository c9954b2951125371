#pragma once
// A portal: it spins, swallows the ball on its first entry (the ball shrinks into it, pulled to
// its centre) and wins the level. It takes the ball once.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Rigidbody2D;

class Portal : public Component {
public:
    static constexpr float AttractionFactor = 20;
    static constexpr float VelocityFactor = 10;
    // Degrees a second of real time, however many physics steps a frame runs.
    static constexpr float kSpinRate = 270;

    float animTime = 0.67f;
    bool jump = false;
    Weak<Rigidbody2D> catchedRigidbody;

    void Fields(FieldReader& f) override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    void SetJume(bool value) { jump = value; }
    void ResetOther() { jump = false; }
};

}  // namespace bm
