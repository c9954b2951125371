#pragma once
// Turns its object steadily about z on real time (a shine behind a reward) until cancelled.

#include "engine/core/component.h"

namespace bm {

class RotateAnimation : public Component {
public:
    float speed = -75;  // degrees per second
    float lastTime = 0;
    bool isCancled = false;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

    void StopAnim() { isCancled = true; }
};

}  // namespace bm
