/*
 * Shows the guide, holds the pause in its own name and brings in the OK button by a delayed tween.
 * Closing doesn't wait for the dim panel's fade. OnDestroy ends what Show began: it kills the
 * button tween and releases the hold, whichever way the dialog went.
 */
#include "level/story/stickman_guide_dialog.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"

namespace bm {
namespace {

constexpr float kButtonGrow = 0.4f;
constexpr float kFadeOut = 0.5f;

}  // namespace

StickmanGuideDialog* StickmanGuideDialog::ShowDialog() {
    return dynamic_cast<StickmanGuideDialog*>(DialogUtil::ShowDialog("StickmanGuideDialog"));
}

void StickmanGuideDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("panel", panel)("stickman", stickman)(
        "guideContainer", guideContainer)("guideText", guideText)("okButton", okButton);
}

void StickmanGuideDialog::Show() {
    Dialog::Show();
    if (RectTransform* ok = okButton.Get()) {
        Transform& t = ok->transform();
        // Starts at zero size, so the button can't be seen until the tween grows it; it has
        // settled after 2 + 0.4 = 2.4 s.
        t.SetLocalScale({0, 0, 1});
        auto grow = Tweens::Scale(t, 1, kButtonGrow);
        grow->SetEase(Ease::OutBack)
            .SetDelay(kOkButtonDelay)
            .SetUnscaledTime()
            .SetLink(gameObject());
        tweener = grow;
    }
    // Keyed by this dialog: OnDestroy must release with the same pointer.
    PauseHolds::Hold(this);
}

void StickmanGuideDialog::OnOKButtonClick() {
    Close();
    Dialog::ClearAllDialogs();
}

// The fade starts, but the dialog is gone at the end of this frame: it disappears at once.
void StickmanGuideDialog::Close() {
    if (UiImage* dim = panel.Get()) Tweens::Fade(*dim, 0, kFadeOut)->SetUnscaledTime();
    Dialog::Close();
}

void StickmanGuideDialog::OnDestroy() {
    if (tweener) tweener->Kill();
    PauseHolds::Release(this);
}

}  // namespace bm
