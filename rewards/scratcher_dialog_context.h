#pragma once
// What a caller hands to the scratch cards: whether the dream card needs no video.

#include <string>
#include <utility>

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct ScratcherDialogContext : DialogContext {
    bool DisableSpinToBall = false;  // carried along; the cards do not read it
    bool IsRewardFree = false;

    ScratcherDialogContext(bool disableSpinToBall, bool isFree, std::string from = "")
        : DialogContext(std::move(from)),
          DisableSpinToBall(disableSpinToBall),
          IsRewardFree(isFree) {}
};

}  // namespace bm
