#pragma once
// The skip button a level offers after an attempt that failed with the hint shown: it slides in
// from the edge, and a tap passes the level without stars and opens the next one.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Button;
class RectTransform;
class Text;
class Tween;
class UiImage;

class SkipButton : public Component {
public:
    Weak<RectTransform> rectTransform;
    Weak<Button> skipButton;
    Weak<UiImage> videoImage;
    Weak<Text> skipText;
    std::shared_ptr<Tween> sequence;
    // Only the template makes it a skip after a video.
    bool isFreeSkip = true;
    std::string levelInfo;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void OnButtonClick();
    void OnSkipLevel();
    void LogFirebaseEvent(const std::string& eventName);
    void StartAnim();
    void StopAnim();

private:
    int level_ = 0;  // the order of the level it skips
};

}  // namespace bm
