#pragma once
// What the level hands to the pass-rate banner it opens at its start.

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct HardLevelDialogContext : DialogContext {
    float PassRate = 0;

    explicit HardLevelDialogContext(float passRate) : PassRate(passRate) {}
};

}  // namespace bm
