#pragma once
// The pass-rate banner of a hard level: it slides in, tells how few players pass, slides out and
// closes itself after 3.43 s of real time, while play stands still under it.

#include <memory>

#include "engine/core/object.h"
#include "framework/dialogs/dialog.h"
#include "level/hard_level_dialog_context.h"

namespace bm {

class RectTransform;
class Sequence;
class Text;
class UiImage;

class HardLevelDialog : public TypedDialog<HardLevelDialogContext> {
public:
    static constexpr float kDuration = 3.43f;

    Weak<RectTransform> dialogContainer;
    Weak<UiImage> bgImage;
    // The picture and the title that cross the banner.
    Weak<RectTransform> image;
    Weak<RectTransform> title;
    Weak<Text> subTitle;

    void Fields(FieldReader& f) override;
    void Show() override;
    void Close() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Sequence> tweener;
};

}  // namespace bm
