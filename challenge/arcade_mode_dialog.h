#pragma once
// The short banner that sweeps across the screen when a scrolling level or a challenge's next
// chapter starts: it holds play while it shows and closes itself after 2.53 s of real time.

#include <memory>

#include "challenge/arcade_mode_dialog_context.h"
#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"

namespace bm {

class RectTransform;
class Sequence;
class Text;
class UiImage;

class ArcadeModeDialog : public TypedDialog<ArcadeModeDialogContext> {
public:
    static constexpr float kShownSeconds = 2.53f;

    Weak<RectTransform> dialogContainer;
    Weak<UiImage> bgImage;
    Weak<UiImage> image;
    Weak<Text> title;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

private:
    // The title, strip and picture of the banner's type; the x where the picture stops.
    float SetLook(ArcadeModeType type);
    void PlaySequence(float pictureStopX);

    std::shared_ptr<Sequence> sequence;
    bool ingoreTimeScale = false;
};

}  // namespace bm
