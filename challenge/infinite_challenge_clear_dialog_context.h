#pragma once
// What the arcade run hands to its game-over dialog: the run's score beside the stored best.

#include "framework/dialogs/dialog_context.h"

namespace bm {

struct InfiniteChallengeClearDialogContext : DialogContext {
    int ChallengeId = 0;
    int Score = 0;
    int BestScore = 0;

    InfiniteChallengeClearDialogContext(int challengeId, int score, int bestScore)
        : ChallengeId(challengeId), Score(score), BestScore(bestScore) {}
};

}  // namespace bm
