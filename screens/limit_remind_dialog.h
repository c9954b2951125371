#pragma once
// The two limit reminders a level opens on its first entry: the lines limit ("x 3") and the ink
// limit ("300ml"). Both pop in and stop play while shown; closing them (a button or the back
// key) lets play run again and then runs the caller's close action once.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "level/limit_remind_dialog_context.h"

namespace bm {

class RectTransform;
class Text;
class Tween;

// The behaviour both reminders share; the label of the limit is each one's own.
class LimitRemindBehaviour {
public:
    virtual ~LimitRemindBehaviour() = default;

protected:
    void ShowLimit(Component* owner, RectTransform* panel, Text* label,
                   const LimitRemindContext* context);
    // Lets play run, closes, then runs the close action: once, however often it is asked.
    void Dismiss(Dialog& dialog, LimitRemindContext* context);
    void Destroyed(Component* owner);
    virtual std::string Label(int limitedNum) const = 0;

private:
    bool resumeGameOnDestroy = true;
    std::shared_ptr<Tween> tweener;
};

template <class C>
class LimitRemindDialog : public TypedDialog<C>, protected LimitRemindBehaviour {
public:
    Weak<RectTransform> dialogContainer;
    // The text that shows the limit.
    Weak<Text> limitedNum;

    void Fields(FieldReader& f) override;
    void Show() override {
        TypedDialog<C>::Show();
        ShowLimit(this, dialogContainer.Get(), limitedNum.Get(), Context());
    }
    void Close() override { Dismiss(*this, Context()); }
    void OnDestroy() override { Destroyed(this); }

    void OnCloseClicked() { Close(); }

private:
    C* Context() { return this->dialogContext ? &*this->dialogContext : nullptr; }
};

class MissionRemindDialog : public LimitRemindDialog<MissionRemindDialogContext> {
public:
    void OnButtonClick() { Close(); }

protected:
    std::string Label(int limitedNum) const override;
};

class InkLimitRemindDialog : public LimitRemindDialog<InkLimitRemindDialogContext> {
public:
    void OnPlayClicked() { Close(); }

protected:
    std::string Label(int limitedNum) const override;
};

}  // namespace bm
