#pragma once
// A short message ("Toast") that fades in, stays 2.5 s of game time and fades out by itself;
// updating its text starts the 2.5 s again. The back key closes it without its callback.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class CanvasGroup;
class Text;

class Toast : public Dialog {
public:
    static constexpr float DefaultAutoDismissDuration = 2.5f;
    static constexpr float kFadeSeconds = 0.2f;

    Weak<CanvasGroup> toastPanel;
    Weak<Text> toastText;
    // Called after the toast has closed by itself.
    std::function<void()> didDissmissAction;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;

    // Null when the template is missing.
    static Toast* ShowToast(const std::string& text, std::function<void()> dismissCallback = {});
    void UpdateToast(const std::string& text);
    void SetDissmissCallback(std::function<void()> callback) {
        didDissmissAction = std::move(callback);
    }

private:
    void OnDismissWaitOver();

    RoutineHandle dismissWait_ = 0;
    bool closing_ = false;
};

}  // namespace bm
