/*
 * Drives a row of hearts from a count of lives. HeartProgress compares the new count with the
 * stored one and tells each heart to reset or to break. A heart plays its break as one sequence
 * that it owns, and both Reset and Break stop a running sequence first, so an old tween can't
 * write over the new state. InitCount sets the starting count without animation; UpdateCount then
 * animates the losses against it.
 */
#include "level/hud/heart_progress.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

constexpr float kDimmed = 0.4f;
constexpr float kBreakTime = 0.3f;
constexpr float kHalfTurn = 70;

void SetAlpha(UiImage* image, float alpha) {
    if (image) image->color.a = alpha;
}

void SetShown(UiImage* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void Heart::Fields(FieldReader& f) {
    f("myImage", myImage)("leftHeartImage", leftHeartImage)("rightHeartImage", rightHeartImage);
}

void Heart::OnDestroy() {
    StopAnim();
}

void Heart::StopAnim() {
    if (sequence) sequence->Kill();
    sequence.reset();
}

bool Heart::IsBreaking() const {
    return sequence && sequence->IsActive();
}

void Heart::Reset(float alpha) {
    StopAnim();
    SetAlpha(myImage.Get(), alpha);
    SetShown(leftHeartImage.Get(), false);
    SetShown(rightHeartImage.Get(), false);
}

void Heart::Break() {
    StopAnim();
    SetAlpha(myImage.Get(), kDimmed);
    auto s = Sequence::Create();
    for (auto [half, turn] : {std::pair{leftHeartImage.Get(), kHalfTurn},
                              std::pair{rightHeartImage.Get(), -kHalfTurn}}) {
        if (!half) continue;
        SetShown(half, true);
        SetAlpha(half, 1);
        // An earlier break leaves the half turned and faded, so alpha and rotation go back to
        // their start before the new tweens run.
        half->transform().SetLocalRotation(0);
        s->Insert(0, Tweens::LocalRotate(half->transform(), turn, kBreakTime));
        s->Insert(0, Tweens::Fade(*half, 0, kBreakTime));
    }
    // The callback holds weak links because an image can be gone by the time it runs; SetShown
    // skips a null one.
    Weak<UiImage> left = leftHeartImage, right = rightHeartImage;
    s->AppendCallback([left, right] {
        SetShown(left.Get(), false);
        SetShown(right.Get(), false);
    });
    s->SetUnscaledTime().SetLink(gameObject());
    sequence = s;
}

void HeartProgress::Fields(FieldReader& f) {
    f("hearts", hearts);
}

void HeartProgress::InitCount(int value) {
    count = value;
    for (size_t i = 0; i < hearts.size(); ++i)
        if (Heart* heart = hearts[i].Get()) heart->Reset(static_cast<int>(i) < value ? 1 : kDimmed);
}

void HeartProgress::UpdateCount(int value) {
    // Without this return a repeated count would cut off a running break: with old and new both 1,
    // heart index 1 would take the first branch and be reset.
    if (value == count) return;
    int old = count;
    count = value;
    for (size_t n = 0; n < hearts.size(); ++n) {
        Heart* heart = hearts[n].Get();
        if (!heart) continue;
        int i = static_cast<int>(n);
        // From 3 to 1, indexes 1 and 2 fail both tests and break. From 1 to 3, all three pass i <
        // value and turn full at once.
        if (i >= old && i >= value)
            heart->Reset(kDimmed);
        else if (i < value)
            heart->Reset(1);
        else
            heart->Break();
    }
}

}  // namespace bm
