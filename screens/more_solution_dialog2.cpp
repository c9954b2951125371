#include "screens/more_solution_dialog2.h"

#include "data/game_record.h"
#include "engine/tween/tween.h"

namespace bm {

void MoreSolutionDialog2::Show() {
    if (!dialogContext)
        dialogContext =
            MoreSolutionDialog2Context(GameRecord::CurrentLevel(), 0, PlainWinContext());
    Dialog::Show();
    view.ShowLevel(dialogContext->Level, true);
    view.ShowStars(dialogContext->StarCount);
    // Listening starts before readiness is read, so a video that finishes loading later still
    // enables the button.
    ListenToHintVideo();
    view.SetVideoState(IsHintVideoReady());
    if (auto fade = view.FadeInPanel(0.7f, 0.3f)) fade->SetLink(gameObject());
}

void MoreSolutionDialog2::OnVideoButtonClicked() {
    ShowHintVideo();
    TrackContinueClick("continue_video");
}

}  // namespace bm
