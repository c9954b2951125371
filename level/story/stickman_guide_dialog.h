#pragma once
// The one-time stickman guide at the level of order 7: a stickman explains the story levels over
// a dimmed screen that stops play; its OK button grows in after 2 s and puts away every dialog.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class RectTransform;
class Tween;
class UiImage;

class StickmanGuideDialog : public Dialog {
public:
    static constexpr float kOkButtonDelay = 2;

    Weak<RectTransform> dialogContainer;
    Weak<UiImage> panel;
    Weak<RectTransform> stickman;
    Weak<RectTransform> guideContainer;
    Weak<RectTransform> guideText;
    Weak<RectTransform> okButton;

    // Null when the template is missing.
    static StickmanGuideDialog* ShowDialog();

    void Fields(FieldReader& f) override;
    void PlayShowSound() override {}
    void Show() override;
    void Close() override;
    void OnDestroy() override;

    void OnOKButtonClick();

private:
    std::shared_ptr<Tween> tweener;
};

}  // namespace bm
