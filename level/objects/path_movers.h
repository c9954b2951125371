#pragma once
// Movers that do more than ping-pong: a lift that rests at its origin between trips, a block
// that goes back and forth along a slanted segment, and a slide that loops on its own transform.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class Rigidbody2D;
class Sequence;

class VerticalRelativeIntervalTranslate : public Component {
public:
    float speed = 5;
    float distance = 0;
    float timeInterval = 0;  // seconds of real time resting at the origin
    bool upDirect = true;
    float originY = 0;
    int direction = 1;
    float lastTime = 0;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    Weak<Rigidbody2D> body_;
};

class CustomTranslate : public Component {
public:
    float speed = 5;
    Vec2 start;
    Vec2 end;
    int direction = 1;  // +1 heads from start towards end
    int flag = 0;       // 0: bounded on x, 1: on y
    float xSpeed = 0, ySpeed = 0;
    float xDistance = 0, yDistance = 0;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void FixedUpdate() override;

private:
    Weak<Rigidbody2D> body_;
    bool usable_ = false;
};

class MoveHorizontal : public Component {
public:
    float duration = 0.3f;
    float from = 0;
    float to = 0;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Sequence> loop_;
};

}  // namespace bm
