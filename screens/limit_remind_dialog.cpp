#include "screens/limit_remind_dialog.h"

#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "framework/dialogs/pause_holds.h"

namespace bm {

void LimitRemindBehaviour::ShowLimit(Component* owner, Text* label,
                                     const LimitRemindContext* context) {
    PauseHolds::Hold(owner);
    if (label) label->text = Label(context ? context->limitedNum : 0);
}

void LimitRemindBehaviour::Dismiss(Dialog& dialog, LimitRemindContext* context) {
    if (dismissed_) return;
    dismissed_ = true;
    dialog.Close();
    PauseHolds::Release(&dialog);
    if (context && context->ActionClose) {
        auto action = std::move(context->ActionClose);
        context->ActionClose = nullptr;
        action();
    }
}

void LimitRemindBehaviour::RestoreTimeScale(Component* owner) {
    PauseHolds::Release(owner);
}

template <class C>
void LimitRemindDialog<C>::Fields(FieldReader& f) {
    f("numberText", numberText);
}

template class LimitRemindDialog<MissionRemindDialogContext>;
template class LimitRemindDialog<InkLimitRemindDialogContext>;

std::string MissionRemindDialog::Label(int limitedNum) const {
    return "x " + std::to_string(limitedNum);
}

std::string InkLimitRemindDialog::Label(int limitedNum) const {
    return std::to_string(limitedNum) + "ml";
}

}  // namespace bm
