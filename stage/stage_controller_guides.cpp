// The stage's part in the guide chain: a finished step opens the next guide on this stage.

#include "framework/dialogs/dialog_util.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "stage/stage_controller.h"
#include "stage/stage_guide_dialog.h"

namespace bm {

void StageController::ShowGuide(int type) {
    DialogUtil::ShowDialogWithContext(
        StageGuideDialog::kName,
        StageGuideDialogContext(static_cast<StageGuideType>(type), this, ""));
}

void StageController::OnGuideVideoFinished(const AppEvent<>&) {
    ShowGuide(static_cast<int>(StageGuideType::Play));
    SoundHelper::StartStageSong();
}

void StageController::OnSwipeGuideFinished(const AppEvent<>&) {
    ShowGuide(static_cast<int>(StageGuideType::Play));
}

void StageController::OnItemUpgradeGuideFinished(const AppEvent<>&) {
    Timer::Schedule(
        kNextPlayGuideDelay, [this] { ShowGuide(static_cast<int>(StageGuideType::SecondPlay)); },
        this);
}

void StageController::OnStickmanUpgradeGuideFinished(const AppEvent<>&) {
    Timer::Schedule(
        kNextPlayGuideDelay, [this] { ShowGuide(static_cast<int>(StageGuideType::ThirdPlay)); },
        this);
}

}  // namespace bm
