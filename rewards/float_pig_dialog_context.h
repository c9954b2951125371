#pragma once
// What the stage home screen tells the flying-pig dialog: whether a stage boost is running, so
// the pig offers no boost.

#include <string>
#include <utility>

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct FloatPigDialogContext : DialogContext {
    bool IsDisableRandomBoost = false;

    FloatPigDialogContext() = default;
    FloatPigDialogContext(bool isDisableRandomBoost, std::string from)
        : DialogContext(std::move(from)), IsDisableRandomBoost(isDisableRandomBoost) {}
};

}  // namespace bm
