/*
 * Reads both clocks once per frame and hands each enabled animator the one it asks for.
 */
#include "engine/animator/animator_system.h"

#include "engine/animator/animator.h"
#include "engine/core/time.h"

namespace bm {

void AnimatorSystem::PostUpdate() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    for (Animator* a : Animator::Enabled()) {
        Weak<Animator> alive = a;
        if (alive) a->Advance(a->unscaledTime ? unscaled : scaled);
    }
}

// Holds while at least one animator is enabled.
bool AnimatorSystem::Busy() const {
    return !Animator::Enabled().empty();
}

}  // namespace bm
