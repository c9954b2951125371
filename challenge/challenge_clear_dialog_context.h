#pragma once
// What a drawing-challenge level hands to the revive dialog it opens when the tries run out.

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct ChallengeClearDialogContext : DialogContext {
    int ChallengeId = 0;

    explicit ChallengeClearDialogContext(int challengeId) : ChallengeId(challengeId) {}
};

}  // namespace bm
