/*
 * Loops a pause followed by five rotation steps of shrinking swing.
 */
#include "framework/effects/shake_animation.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"

namespace bm {

void ShakeAnimation::Fields(FieldReader& f) {
    f("interval", interval);
}

void ShakeAnimation::Start() {
    Transform& t = transform();
    auto shake = Sequence::Create();
    shake->AppendInterval(interval);
    // Five 0.2 s steps add 1 s to the pause, 11 s a loop by default; ending at 0 leaves the object
    // upright while it waits.
    for (float degrees : {15.f, -12.f, 9.f, -6.f, 0.f})
        shake->Append(Tweens::LocalRotate(t, degrees, kStepLength));
    shake->SetLoops(-1).SetLink(gameObject());
}

}  // namespace bm
