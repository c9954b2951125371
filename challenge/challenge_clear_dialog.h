#pragma once
// The revive dialog of a drawing challenge, opened when the tries have run out: a revive (free
// the first time, else for a video) adds two tries and restarts the level, "no" starts the
// chapter again with full tries, back leads to the challenge list.

#include "challenge/challenge_clear_dialog_context.h"
#include "challenge/challenge_revive_dialog.h"

namespace bm {

class ChallengeClearDialog : public ChallengeReviveDialog<ChallengeClearDialogContext> {
public:
    static constexpr int kReviveTries = 2;

    Weak<Text> leftChanceText;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;

    void OnBackClicked();

protected:
    int ChallengeId() const override { return dialogContext ? dialogContext->ChallengeId : 0; }
    void Revive(bool byVideo) override;
};

}  // namespace bm
