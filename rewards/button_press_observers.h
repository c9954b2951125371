#pragma once
// Press feedback of the pay and video buttons: while the finger is down their content sits 10
// units lower.

#include "data/gift_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace bm {

class RectTransform;

// Whether the finger is down on the button; the labels follow it each frame.
class PressObserver : public Component,
                      public PointerDownHandler,
                      public PointerUpHandler,
                      public PointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { isDown = true; }
    void OnPointerUp(PointerEventData&) override { isDown = false; }
    void OnPointerExit(PointerEventData&) override { isDown = false; }

protected:
    bool isDown = false;
};

// A pay button whose whole content moves.
class PayButtonObserver : public PressObserver {
public:
    Weak<RectTransform> contentRectTransform;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

private:
    float initContentPosY = 0;
};

// A two-line pay button: title and subtitle.
class VIPButtonObserver : public PressObserver {
public:
    Weak<RectTransform> textRectTransform;
    Weak<RectTransform> subTextRectTransform;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

private:
    float initTextPosY = 0;
    float initSubTextPosY = 0;
};

// The result page's video button: its second label moves only for a theme gift.
class VideoButtonObserver : public PressObserver {
public:
    Weak<RectTransform> textRectTransform;
    Weak<RectTransform> videoTextRectTransform;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

    void SetGiftType(GiftType type) { curGiftType = type; }
    void SetDisableDetectPointAction(bool disabled) { disableDetectPointAction = disabled; }

private:
    float initTextPosY = 0;
    float initVideoTextPosY = 0;
    GiftType curGiftType = GiftType::None;
    bool disableDetectPointAction = false;
};

}  // namespace bm
