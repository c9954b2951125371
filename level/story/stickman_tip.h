#pragma once
// The tip after a won stickman level that introduces the next one: a stickman with a speech
// bubble whose text types itself out over a dimmed screen that stops play; only its close
// button, which grows in once the text is complete and then pulses, lets play go on.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class Button;
class RectTransform;
class Sequence;
class Text;
class UiImage;

class StickmanTip : public Dialog {
public:
    static constexpr float DefaultAutoDismissDuration = 3.0f;

    Weak<UiImage> panel;
    Weak<UiImage> stickmanImage;
    std::vector<std::string> icons;  // one of them, at random, is the stickman shown
    Weak<UiImage> tipImage;
    Weak<Text> tipText;  // types itself out with its TextUpdateAnim
    Weak<RectTransform> viewRectTransform;
    Weak<Button> closeBtn;
    std::function<void()> didDissmissAction;

    // Null when the template is missing.
    static StickmanTip* ShowTip(const std::string& tip, std::function<void()> callback = {});

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void SetTip(const std::string& tip);
    void SetDissmissCallback(std::function<void()> callback) {
        didDissmissAction = std::move(callback);
    }
    void StartAutoDismiss(float seconds);
    void OnCloseClicked();

private:
    void OnTextTyped();
    void PlayButtonAnim();

    RoutineHandle coroutine = 0;
    std::shared_ptr<Sequence> slide_;
    std::shared_ptr<Sequence> buttonSequence;
    bool closing_ = false;
};

}  // namespace bm
