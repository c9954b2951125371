/*
 * Runs a toast's life: ShowToast creates the dialog, fades it in and calls UpdateToast, which sets
 * the text and starts the dismiss wait. When the wait ends, the toast closes and its callback
 * runs. The fades use unscaled time, while the wait goes through Timer.
 */
#include "framework/dialogs/toast.h"

#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/timer.h"

namespace bm {

void Toast::Fields(FieldReader& f) {
    f("toastPanel", toastPanel)("toastText", toastText);
}

Toast* Toast::ShowToast(const std::string& text, std::function<void()> dismissCallback) {
    auto* toast = dynamic_cast<Toast*>(DialogUtil::CreateDialog("Toast"));
    if (!toast) return nullptr;
    toast->Show();
    toast->didDissmissAction = std::move(dismissCallback);
    toast->UpdateToast(text);
    return toast;
}

void Toast::UpdateToast(const std::string& text) {
    if (toastText) toastText->text = text;
    // A toast already fading out keeps its end.
    if (closing_) return;
    // Left running, the earlier wait would close the toast too soon for the new text.
    if (dismissWait_) StopRoutine(dismissWait_);
    dismissWait_ = Timer::Schedule(
        DefaultAutoDismissDuration, [this] { OnDismissWaitOver(); }, this);
}

void Toast::OnDismissWaitOver() {
    // Cleared first, so Close does not try to stop the routine that is calling it.
    dismissWait_ = 0;
    Close();
    if (didDissmissAction) didDissmissAction();
}

void Toast::Show() {
    Dialog::Show();
    if (!toastPanel) return;
    toastPanel->alpha = 0;
    Tweens::Fade(*toastPanel, 1, kFadeSeconds)->SetUnscaledTime();
}

void Toast::Close() {
    if (closing_) return;
    closing_ = true;
    // Closed early (the back key): the wait must not close it again or call back.
    if (dismissWait_) StopRoutine(dismissWait_);
    dismissWait_ = 0;
    if (!toastPanel) return Dialog::Close();
    // A fade-in still running would pull the alpha against the fade-out.
    Tweens::Kill(toastPanel.Get());
    Tweens::Fade(*toastPanel, 0, kFadeSeconds)->SetUnscaledTime().OnComplete([this] {
        Dialog::Close();
    });
}

}  // namespace bm
