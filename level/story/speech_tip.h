#pragma once
// What the two stickman tips share: a speech bubble that slides in over a dimming panel and
// stops play while it is shown, an optional wait on real time after which it closes, and the
// slide out to the right, after which play runs, the tip goes and its dismiss callback runs.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/dialogs/dialog.h"
#include "level/story/tip_bubble.h"

namespace bm {

class RectTransform;
class Sequence;
class Text;
class UiImage;

class SpeechTip : public Dialog {
public:
    Weak<UiImage> panel;
    Weak<Text> tipText;
    Weak<RectTransform> viewRectTransform;
    std::function<void()> didDissmissAction;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

    // Closes the tip after that many real seconds, the running wait forgotten.
    void StartAutoDismiss(float seconds);
    void SetDissmissCallback(std::function<void()> callback) {
        didDissmissAction = std::move(callback);
    }

protected:
    // Slides the bubble in and stops play at once, not once the bubble has arrived.
    void SlideIn(const TipSlide& how);
    // Slides the bubble `right` units out; then play runs, the tip goes and the callback runs.
    // Once only, however often it is asked.
    void SlideOut(float right, std::function<void()> afterClose = {});
    bool closing() const { return closing_; }

    std::shared_ptr<Sequence> slide_;

private:
    RoutineHandle coroutine = 0;
    bool closing_ = false;
};

}  // namespace bm
