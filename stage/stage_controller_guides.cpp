// The stage's part in the guide chain: a finished step opens the next guide on this stage.

#include "engine/core/log.h"
#include "engine/template/template.h"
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

GameObject* StageController::PlaceGuideOverlay(const std::string& prefab,
                                               Weak<GameObject>& placed) {
    if (prefab.empty() || placed) return nullptr;
    GameObject* made = Templates::Instantiate(prefab);
    if (!made) Log::Warning("stage guide: no overlay " + prefab + "; the chain goes on without it");
    placed = made;
    return made;
}

void StageController::OnGuideVideoFinished(const AppEvent<>&) {
    ShowGuide(static_cast<int>(StageGuideType::Play));
    SoundHelper::StartStageSong();
    // Under the Play step: a player who leaves the step learns to tap the stage, and is led
    // back to Play after the first cheer.
    PlaceGuideOverlay(swipeGuidePrefab, swipeGuide_);
}

void StageController::OnSwipeGuideFinished(const AppEvent<>&) {
    ShowGuide(static_cast<int>(StageGuideType::Play));
}

void StageController::OnItemUpgradeGuideFinished(const AppEvent<>&) {
    // The coins left over may buy more: the hint points at the buttons until the next Play step.
    PlaceGuideOverlay(upgradeGuidePrefab, upgradeGuide_);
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
