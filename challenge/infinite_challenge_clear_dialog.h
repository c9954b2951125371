#pragma once
// The game-over dialog of the arcade run: the score beside the best, a revive (free the first
// time, else for a video) that adds a try and lets the run go on, and after four seconds a "no"
// that ends the run and starts a new one.

#include "challenge/challenge_revive_dialog.h"
#include "challenge/infinite_challenge_clear_dialog_context.h"

namespace bm {

class LocalizedText;

class InfiniteChallengeClearDialog
    : public ChallengeReviveDialog<InfiniteChallengeClearDialogContext> {
public:
    static constexpr float MaxCountDownTime = 4.0f;

    Weak<GameObject> coinImage;
    Weak<Text> highScoreTxt;
    Weak<LocalizedText> highScoreLabel;
    Weak<Text> scoreTxt;
    Weak<UiImage> timeImage;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void Update() override;

    void OnBackClicked();

protected:
    int ChallengeId() const override { return dialogContext ? dialogContext->ChallengeId : 0; }
    void Revive(bool byVideo) override;

private:
    bool isCounting = false;
    float countDownTime = MaxCountDownTime;
};

}  // namespace bm
