#pragma once
// The drawing hint of a story level: a text and a picture that fade in after a moment and go
// away after ten seconds, or as soon as the player has drawn a stroke.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Sequence;
class Text;
class UiImage;

class StickmanGuideAnim : public Component {
public:
    Weak<Text> guideText;
    Weak<UiImage> guideImage;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void StopAnim();

private:
    std::shared_ptr<Sequence> sequence;
    bool isRegisterCallback = false;
};

}  // namespace bm
