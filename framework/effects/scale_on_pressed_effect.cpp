/*
 * Turns pointer events into short scale tweens, with at most one held at a time.
 */
#include "framework/effects/scale_on_pressed_effect.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace bm {

void ScaleOnPressedEffect::Awake() {
    // Each target is worked out from this stored size, not the current one, so quick repeated
    // presses can't make the button creep larger.
    scale = transform().localScale();
}

void ScaleOnPressedEffect::OnDestroy() {
    if (tween_) tween_->Kill();
}

void ScaleOnPressedEffect::OnPointerDown(PointerEventData&) {
    ScaleTo(scale * kPressedFactor);
}

void ScaleOnPressedEffect::OnPointerUp(PointerEventData&) {
    ScaleTo(scale);
}

void ScaleOnPressedEffect::OnPointerExit(PointerEventData&) {
    // After a release this just aims at the same size again.
    ScaleTo(scale);
}

void ScaleOnPressedEffect::ScaleTo(Vec3 to) {
    // A new press or release takes over from the motion before it.
    if (tween_) tween_->Kill();
    auto t = Tweens::Scale(transform(), to, kDuration);
    t->SetUnscaledTime().SetLink(gameObject());
    tween_ = t;
}

}  // namespace bm
