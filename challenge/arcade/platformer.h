#pragma once
// The arcade's floor: it tells the run when the ball lands on it and when it leaves it.

#include "engine/core/component.h"

namespace bm {

class Collider2D;
struct Collision2D;

class Platformer : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    static void Report(const GameObject* other, bool touching);
};

}  // namespace bm
