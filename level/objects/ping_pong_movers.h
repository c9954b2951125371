#pragma once
// Blocks that go back and forth along one axis between two bounds, by setting their body's
// velocity each physics step so that contacts with lines and the ball stay physical. The
// absolute movers use world bounds; the relative ones bounds around where they stood at start.
// Bounds and speed are read afresh each step, so code that spawns a mover may set them after.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Rigidbody2D;

class PingPongMover : public Component {
public:
    float speed = 5;
    float max = 0;
    float min = 0;
    int direction = 1;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

protected:
    PingPongMover(bool vertical, bool relative) : vertical_(vertical), relative_(relative) {}
    // Whether the mover holds still this step.
    virtual bool Stopped() const { return false; }
    Rigidbody2D* Body() const { return body_.Get(); }

private:
    float Coordinate() const;

    bool vertical_;
    bool relative_;
    float origin_ = 0;
    Weak<Rigidbody2D> body_;
};

class HorizontalTranslate : public PingPongMover {
public:
    HorizontalTranslate() : PingPongMover(false, false) {}
};

class VerticalTranslate : public PingPongMover {
public:
    VerticalTranslate() : PingPongMover(true, false) {}
};

class VerticalRelativeTranslate : public PingPongMover {
public:
    VerticalRelativeTranslate() : PingPongMover(true, true) {}
};

class HorizontalRelativeTranslate : public PingPongMover {
public:
    bool isStop = false;

    HorizontalRelativeTranslate() : PingPongMover(false, true) {}
    void Fields(FieldReader& f) override;

    // Bound to buttons and triggers in the level scenes.
    void StartTranslate() { isStop = false; }
    void StopTranslate() { isStop = true; }
    void MakeStop();

protected:
    bool Stopped() const override { return isStop; }
};

}  // namespace bm
