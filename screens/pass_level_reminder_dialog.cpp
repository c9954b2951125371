/*
 * Holds play while a notice is up and, once it is dismissed, navigates from OnDestroy rather than
 * from the click. Close and OnDestroy work together through resumeGameOnDestroy, which stays true
 * unless Close has run.
 */
#include "screens/pass_level_reminder_dialog.h"

#include "data/game_record.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"

namespace bm {

void PassLevelReminderDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("clockText", clockText)("isGoNextLevel", isGoNextLevel);
}

void PassLevelReminderDialog::Show() {
    Dialog::Show();
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    PauseHolds::Hold(this);
}

void PassLevelReminderDialog::Close() {
    if (tweener) tweener->Kill();
    // The hold is keyed by this dialog, so it must be released with the same pointer that Show
    // passed.
    PauseHolds::Release(this);
    // Cleared before Dialog::Close because OnDestroy reads it to tell a dismissal from a scene
    // teardown.
    resumeGameOnDestroy = false;
    Dialog::Close();
}

void PassLevelReminderDialog::OnDestroy() {
    if (resumeGameOnDestroy) {
        // Torn down with its scene: play resumes, and the scene change already leads elsewhere.
        PauseHolds::Release(this);
        return;
    }
    if (isGoNextLevel)
        Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_GO_NEXT_LEVEL);
    else
        SceneNavigator::GotoLevelList(false, GameRecord::CurrentLevel());
}

}  // namespace bm
