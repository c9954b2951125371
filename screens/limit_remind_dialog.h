#pragma once
// The two limit reminders a level opens on its first entry: the lines limit ("x 3") and the ink
// limit ("300ml"). Both stop play while shown; their buttons close them, let play run again and
// then run the caller's close action once.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_context.h"

namespace bm {

class Text;

// The level's limit and what to do once the reminder is dismissed.
struct LimitRemindContext : DialogContext {
    int limitedNum = 0;
    std::function<void()> ActionClose;

    explicit LimitRemindContext(int limited, std::function<void()> actionClose = {})
        : limitedNum(limited), ActionClose(std::move(actionClose)) {}
};

struct MissionRemindDialogContext : LimitRemindContext {
    using LimitRemindContext::LimitRemindContext;
};

struct InkLimitRemindDialogContext : LimitRemindContext {
    using LimitRemindContext::LimitRemindContext;
};

// The behaviour both reminders share; the label of the limit is each one's own.
class LimitRemindBehaviour {
public:
    virtual ~LimitRemindBehaviour() = default;

protected:
    void ShowLimit(Component* owner, Text* label, const LimitRemindContext* context);
    // Close, play again, then the close action: once, however often the buttons are pressed.
    void Dismiss(Dialog& dialog, LimitRemindContext* context);
    static void RestoreTimeScale(Component* owner);
    virtual std::string Label(int limitedNum) const = 0;

private:
    bool dismissed_ = false;
};

template <class C>
class LimitRemindDialog : public TypedDialog<C>, protected LimitRemindBehaviour {
public:
    // The text that shows the limit.
    Weak<Text> numberText;

    void Fields(FieldReader& f) override;
    void Show() override {
        TypedDialog<C>::Show();
        ShowLimit(this, numberText.Get(), this->dialogContext ? &*this->dialogContext : nullptr);
    }
    void OnDestroy() override { RestoreTimeScale(this); }

    void OnCloseButtonClick() {
        Dismiss(*this, this->dialogContext ? &*this->dialogContext : nullptr);
    }
    void OnActionButtonClick() { OnCloseButtonClick(); }
};

class MissionRemindDialog : public LimitRemindDialog<MissionRemindDialogContext> {
protected:
    std::string Label(int limitedNum) const override;
};

class InkLimitRemindDialog : public LimitRemindDialog<InkLimitRemindDialogContext> {
protected:
    std::string Label(int limitedNum) const override;
};

}  // namespace bm
