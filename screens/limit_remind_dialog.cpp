/*
 * Keeps a reminder's hold on the game's pause balanced. ShowLimit takes the hold, and either
 * Dismiss or Destroyed gives it back, whichever comes first. The flag resumeGameOnDestroy means
 * the release is still due: Dismiss clears it, so a second Dismiss returns at once and Destroyed
 * leaves the hold alone.
 */
#include "screens/limit_remind_dialog.h"

#include "engine/template/field_reader.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/pause_holds.h"

namespace bm {

void LimitRemindBehaviour::ShowLimit(Component* owner, RectTransform* panel, Text* label,
                                     const LimitRemindContext* context) {
    if (panel) tweener = PopIn(panel->transform());
    PauseHolds::Hold(owner);
    if (label) label->text = Label(context ? context->limitedNum : 0);
}

void LimitRemindBehaviour::Dismiss(Dialog& dialog, LimitRemindContext* context) {
    if (!resumeGameOnDestroy) return;
    if (tweener) tweener->Kill();
    PauseHolds::Release(&dialog);
    resumeGameOnDestroy = false;
    // The qualified name skips virtual dispatch. A plain Close would land in Dismiss again, find
    // the flag cleared and leave the dialog open.
    dialog.Dialog::Close();
    if (context && context->ActionClose) {
        auto action = std::move(context->ActionClose);
        // Emptied before the action runs, so nothing the action triggers can start it again.
        context->ActionClose = nullptr;
        action();
    }
}

void LimitRemindBehaviour::Destroyed(Component* owner) {
    if (resumeGameOnDestroy) PauseHolds::Release(owner);
}

template <class C>
void LimitRemindDialog<C>::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("limitedNum", limitedNum);
}

// The body of Fields is visible in this source only, so both context types are instantiated here.
template class LimitRemindDialog<MissionRemindDialogContext>;
template class LimitRemindDialog<InkLimitRemindDialogContext>;

std::string MissionRemindDialog::Label(int limitedNum) const {
    return "x " + std::to_string(limitedNum);
}

std::string InkLimitRemindDialog::Label(int limitedNum) const {
    return std::to_string(limitedNum) + "ml";
}

}  // namespace bm
