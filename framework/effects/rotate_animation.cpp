/*
 * Turns the object each frame by the real time elapsed since the last one, so the speed doesn't
 * depend on frame rate.
 */
#include "framework/effects/rotate_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"

namespace bm {

void RotateAnimation::Fields(FieldReader& f) {
    f("speed", speed);
}

void RotateAnimation::Start() {
    // Keeps the first turn from covering all the time since startup.
    lastTime = static_cast<float>(Time::realtimeSinceStartup());
}

void RotateAnimation::Update() {
    if (isCancled) return;
    float now = static_cast<float>(Time::realtimeSinceStartup());
    transform().Rotate((now - lastTime) * speed);
    lastTime = now;
}

}  // namespace bm
