/*
 * Flattens a panel to nothing in x and y, then tweens it to full size with a slight overshoot.
 */
#include "framework/dialogs/dialog_pop_in.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace bm {

std::shared_ptr<Tween> PopIn(Transform& panel) {
    panel.SetLocalScale({0, 0, 1});
    auto tween = Tweens::Scale(panel, Vec3{1, 1, 1}, 0.5f);
    tween->SetEase(Ease::OutBack).SetUnscaledTime();
    return tween;
}

}  // namespace bm
