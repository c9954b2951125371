/*
 * Takes one pause hold and gives it back, deciding at the end from what Begin saw of play.
 */
#include "rewards/modal_pause.h"

#include "engine/core/time.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/pause_holds.h"

namespace bm {

void ModalPause::Begin(Component* owner) {
    if (holding_) return;
    // A time scale of 0 still passes as running when a counted hold is there to explain it.
    wasRunning_ = Time::timeScale() > 0.1f || PauseHolds::Count() > 0;
    holding_ = true;
    PauseHolds::Hold(owner);
}

void ModalPause::End(Component* owner) {
    if (!holding_) return;
    holding_ = false;
    bool othersShowing = false;
    for (Dialog* d : Dialog::StackEntries())
        if (d && d != owner) othersShowing = true;
    if (wasRunning_ || !othersShowing)
        PauseHolds::Release(owner);
    else
        PauseHolds::Forget(owner);
}

}  // namespace bm
