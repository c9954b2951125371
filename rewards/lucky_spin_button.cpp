/*
 * Turns a wheel every frame at a speed tied to the time left, so it slows evenly to a stop or
 * starts over.
 */
#include "rewards/lucky_spin_button.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"

namespace bm {

void LuckySpinButton::Fields(FieldReader& f) {
    f("wheel", wheel)("duration", duration)("isStopped", isStopped)("isLoop", isLoop);
}

void LuckySpinButton::Update() {
    if (isStopped) return;
    float dt = Time::deltaTime();
    duration -= dt;
    if (duration <= 0) {
        if (isLoop) {
            duration = 5;
        } else {
            isStopped = true;
            return;
        }
    }
    // With 5 seconds left this gives 1000 a second, with 1 left 200.
    float speed = duration * 200;
    if (speed <= 0 || !wheel) return;
    wheel->transform().Rotate(speed * dt);
}

}  // namespace bm
