#pragma once
// What the level hands to the limit reminders it opens: the limit and what to do once the
// reminder is dismissed.

#include <functional>

#include "framework/dialogs/dialog_context.h"

namespace bm {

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

}  // namespace bm
