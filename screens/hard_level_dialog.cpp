/*
 * Runs the whole banner from one Sequence built in Show: the band grows, picture and title cross
 * it, the band shrinks and a final callback calls Close. Show takes a pause hold that Close gives
 * back, with OnDestroy covering a dialog that goes away without closing. The fields are weak, so
 * missing parts just drop out of the sequence.
 */
#include "screens/hard_level_dialog.h"

#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/localization/localized_text.h"

namespace bm {
namespace {

constexpr float kGrow = 0.25f;
constexpr float kSlideIn = 0.18f;
constexpr float kHold = 2.5f;
constexpr float kSlideOut = 0.25f;

Tween::Ptr Slide(RectTransform& r, float x, float duration) {
    auto slide = Tweens::AnchorPosX(r, x, duration);
    slide->SetEase(Ease::Flash).SetSnapping();
    return slide;
}

}  // namespace

void HardLevelDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("bgImage", bgImage)("image", image)("title", title);
    f("subTitle", subTitle);
}

void HardLevelDialog::Show() {
    Dialog::Show();
    float rate = dialogContext ? dialogContext->PassRate : 0;
    if (subTitle) subTitle->text = LocalizedText::Format("only_0_passed", rate);

    tweener = Sequence::Create();
    // Unscaled time keeps the banner running while play is stopped.
    tweener->SetUnscaledTime().SetLink(gameObject());
    if (dialogContainer) {
        Transform& band = dialogContainer->transform();
        Vec3 scale = band.localScale();
        band.SetLocalScale({scale.x, 0.6f, scale.z});
        auto grow = Tweens::ScaleY(band, 1, kGrow);
        grow->SetEase(Ease::OutBack);
        tweener->Insert(0, grow);
    }
    float slideInAt = kGrow;
    // In at 0.25 s, out at 0.25 + 0.18 + 2.5 = 2.93 s; the shrink then runs from 3.18 s to 3.43 s.
    float slideOutAt = slideInAt + kSlideIn + kHold;
    if (image) {
        tweener->Insert(slideInAt, Slide(*image, -256, kSlideIn));
        tweener->Insert(slideOutAt, Slide(*image, 660, kSlideOut));
    }
    if (title) {
        tweener->Insert(slideInAt, Slide(*title, 120, kSlideIn));
        tweener->Insert(slideOutAt, Slide(*title, -900, kSlideOut));
    }
    float shrinkAt = slideOutAt + kSlideOut;
    if (dialogContainer) {
        auto shrink = Tweens::ScaleY(dialogContainer->transform(), 0, kDuration - shrinkAt);
        shrink->SetEase(Ease::OutBack);
        tweener->Insert(shrinkAt, shrink);
    }
    // The weak reference lets the callback find nothing if the dialog went first.
    tweener->InsertCallback(kDuration, [self = Weak<HardLevelDialog>(this)] {
        if (HardLevelDialog* dialog = self.Get()) dialog->Close();
    });
    PauseHolds::Hold(this);
}

void HardLevelDialog::Close() {
    Dialog::Close();
    // An early close would otherwise leave the rest of the sequence to play.
    if (tweener) tweener->Kill();
    PauseHolds::Release(this);
}

void HardLevelDialog::OnDestroy() {
    PauseHolds::Release(this);
}

}  // namespace bm
