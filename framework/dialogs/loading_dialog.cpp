/*
 * Opens loading panels in two ways: one kept in loadingPanel_ from StartLoading to EndLoading, and
 * separate ones that a timer closes. The kept handle is weak, so a panel destroyed elsewhere reads
 * as null and does not block the next StartLoading.
 */
#include "framework/dialogs/loading_dialog.h"

#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/timer.h"

namespace bm {
namespace {

constexpr float kSpinnerDegreesPerSecond = 270;

LoadingDialog* ShowPanel() {
    auto* panel = dynamic_cast<LoadingDialog*>(DialogUtil::CreateDialog("LoadingPanel"));
    if (panel) panel->Show();
    return panel;
}

}  // namespace

void LoadingDialog::Fields(FieldReader& f) {
    f("spinner", spinner);
}

void LoadingDialog::Update() {
    if (!spinner) return;
    // The negative sign sets the direction; a frame of 0.1 s turns it by -27 degrees.
    spinner->transform().Rotate(-kSpinnerDegreesPerSecond * Time::unscaledDeltaTime());
}

void LoadingDialog::StartLoading() {
    if (loadingPanel_) return;
    loadingPanel_ = ShowPanel();
}

void LoadingDialog::EndLoading() {
    if (LoadingDialog* panel = loadingPanel_.Get()) panel->Close();
    loadingPanel_.Reset();
}

void LoadingDialog::ShowDialog(float dismissTime, std::function<void()> dismissCallback) {
    if (LoadingDialog* panel = ShowPanel())
        panel->StartAutoDismiss(dismissTime, std::move(dismissCallback));
}

void LoadingDialog::StartAutoDismiss(float dismissTime, std::function<void()> dismissCallback) {
    Timer::Schedule(
        dismissTime,
        [this, callback = std::move(dismissCallback)] {
            // Close runs first: it also pops whatever lies above this panel, so a dialog opened by
            // the callback beforehand would lose its place on the stack.
            Close();
            if (callback) callback();
        },
        this);
}

}  // namespace bm
