/*
 * Sets the scale to zero on waking, then in Start applies the starting scale and queues a pause,
 * an overshoot and a settling step.
 */
#include "framework/effects/pop_animation.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"

namespace bm {
namespace {

void SetUniformScale(Transform& t, float s) {
    // Keeps z as it is and changes only x and y.
    t.SetLocalScale({s, s, t.localScale().z});
}

}  // namespace

void PopAnimation::Fields(FieldReader& f) {
    f("duration", duration)("delayTime", delayTime)("startScale", startScale)("scaleValue",
                                                                              scaleValue);
}

void PopAnimation::Awake() {
    SetUniformScale(transform(), 0);
}

void PopAnimation::Start() {
    Transform& t = transform();
    SetUniformScale(t, startScale);
    auto pop = Sequence::Create();
    // With the defaults: 0.4 s wait, 0.2 s up to 1.1, 0.3 s back to 1.
    pop->AppendInterval(delayTime)
        .Append(Tweens::Scale(t, 1.1f * scaleValue, duration))
        .Append(Tweens::Scale(t, scaleValue, 1.5f * duration));
    pop->SetLink(gameObject());
}

}  // namespace bm
