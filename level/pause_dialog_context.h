#pragma once
// What the level hands to the pause dialog it opens: whether it serves a challenge level.

#include <string>

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct PauseDialogContext : DialogContext {
    bool IsChallenge = false;

    explicit PauseDialogContext(bool isChallenge, std::string from = {})
        : DialogContext(std::move(from)), IsChallenge(isChallenge) {}
};

}  // namespace bm
