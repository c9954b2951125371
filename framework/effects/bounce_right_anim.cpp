/*
 * Slides a panel along its anchored x, measured from the value recorded in Awake and not from
 * where the panel stands now. Show and Dismiss each kill the sequence in seq before building their
 * own, so the two never pull at the panel together.
 */
#include "framework/effects/bounce_right_anim.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/effects/eased.h"

namespace bm {

void BounceRightAnim::Fields(FieldReader& f) {
    f("length", length)("distance", distance)("delayTime", delayTime);
}

void BounceRightAnim::Awake() {
    rectTransform = gameObject()->GetComponent<RectTransform>();
    if (rectTransform) originX = rectTransform->anchoredPosition().x;
}

void BounceRightAnim::OnDestroy() {
    StopMotion();
}

void BounceRightAnim::StopMotion() {
    if (seq) seq->Kill();
    seq.reset();
}

// With the default fields and an originX of 0, x goes to 230 in 0.1 s, to -30 in 0.4 s, to 10 in
// 0.2 s and back to 0 in 0.2 s. The callback runs after the last step, and a kill before that
// drops it.
void BounceRightAnim::Show(std::function<void()> callback) {
    StopMotion();
    if (!rectTransform) return;
    RectTransform& r = *rectTransform;
    seq = Sequence::Create();
    seq->Append(Tweens::AnchorPosX(r, originX + length, 0.1f))
        .Append(Eased(Tweens::AnchorPosX(r, originX - distance, 0.5f * delayTime), Ease::OutQuart))
        .Append(Eased(Tweens::AnchorPosX(r, originX + distance / 3, 0.25f * delayTime),
                      Ease::InOutCubic))
        .Append(Eased(Tweens::AnchorPosX(r, originX, 0.25f * delayTime), Ease::InQuad));
    if (callback) seq->AppendCallback(std::move(callback));
    seq->SetLink(gameObject());
}

void BounceRightAnim::Dismiss(std::function<void()> action) {
    StopMotion();
    if (!rectTransform) return;
    seq = Sequence::Create();
    seq->Append(Eased(Tweens::AnchorPosX(*rectTransform, originX + length, 0.2f), Ease::OutQuart));
    if (action) seq->AppendCallback(std::move(action));
    seq->SetLink(gameObject());
}

}  // namespace bm
