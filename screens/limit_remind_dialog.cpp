#include "screens/limit_remind_dialog.h"

#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"

namespace bm {

void LimitRemindBehaviour::ShowLimit(Text* label, const LimitRemindContext* context) {
    Time::SetTimeScale(0);
    if (label) label->text = Label(context ? context->limitedNum : 0);
}

void LimitRemindBehaviour::Dismiss(Dialog& dialog, LimitRemindContext* context) {
    if (dismissed_) return;
    dismissed_ = true;
    dialog.Close();
    Time::SetTimeScale(1);
    if (context && context->ActionClose) {
        auto action = std::move(context->ActionClose);
        context->ActionClose = nullptr;
        action();
    }
}

void LimitRemindBehaviour::RestoreTimeScale() {
    Time::SetTimeScale(1);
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
