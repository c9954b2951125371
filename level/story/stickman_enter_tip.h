#pragma once
// What a stickman says when his level is entered: a speech bubble over a dimmed screen that
// stops play, long enough to be read (3.5 s at least, on real time), then goes by itself.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class RectTransform;
class Sequence;
class Text;
class UiImage;

class StickmanEnterTip : public Dialog {
public:
    static constexpr float kMinShown = 3.5f;
    static constexpr float kSecondsPerCharacter = 0.09f;

    Weak<UiImage> panel;
    Weak<Text> tipText;
    Weak<RectTransform> viewRectTransform;
    std::function<void()> didDissmissAction;

    // Null when the template is missing.
    static StickmanEnterTip* ShowTip(const std::string& tip, std::function<void()> callback = {});
    // How long a tip of that text stays.
    static float ShownSeconds(const std::string& tip);

    void Fields(FieldReader& f) override;
    void PlayShowSound() override {}
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void SetTip(const std::string& tip);
    void StartAutoDismiss(float seconds);
    void SetDissmissCallback(std::function<void()> callback) {
        didDissmissAction = std::move(callback);
    }

private:
    RoutineHandle coroutine = 0;
    std::shared_ptr<Sequence> slide_;
    bool closing_ = false;
};

}  // namespace bm
