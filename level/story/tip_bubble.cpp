/*
 * Builds the entrance and the exit of a tip as Sequences, in which fade and slide are inserted
 * side by side over an interval that fixes the length.
 */
#include "level/story/tip_bubble.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

constexpr float kInFrom = 800;
constexpr float kDimmed = 0.3f;
constexpr float kOut = 0.4f;

}  // namespace

std::shared_ptr<Sequence> SlideTipIn(UiImage* panel, RectTransform* bubble, const TipSlide& how,
                                     const Object* link) {
    auto in = Sequence::Create();
    // Keeps the length right even when a part is null: {0.2, 0.4, 0.5} gives 0.2 + 0.5 = 0.7 s,
    // and callbacks appended later come after that.
    in->AppendInterval(how.delay + std::max(how.fade, how.slide));
    if (panel) {
        panel->color.a = 0;
        in->Insert(how.delay, Tweens::Fade(*panel, kDimmed, how.fade));
    }
    if (bubble) {
        // Read before the shift, as the tween needs the resting place as its target.
        Vec2 home = bubble->anchoredPosition();
        bubble->SetAnchoredPosition({home.x - kInFrom, home.y});
        auto back = Tweens::AnchorPosX(*bubble, home.x, how.slide);
        back->SetEase(Ease::OutBack);
        in->Insert(how.delay, back);
    }
    in->SetUnscaledTime().SetLink(link);
    return in;
}

std::shared_ptr<Sequence> SlideTipOut(UiImage* panel, RectTransform* bubble, float right,
                                      std::function<void()> done, const Object* link) {
    auto out = Sequence::Create();
    out->AppendInterval(kOut);
    if (panel) out->Insert(0, Tweens::Fade(*panel, 0, kOut));
    if (bubble)
        out->Insert(0, Tweens::AnchorPosX(*bubble, bubble->anchoredPosition().x + right, kOut));
    // Comes after the 0.4 s interval, with or without parts to move.
    out->AppendCallback(std::move(done));
    out->SetUnscaledTime().SetLink(link);
    return out;
}

}  // namespace bm
