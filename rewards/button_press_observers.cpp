/*
 * Shifts button labels down during a press and back afterwards. Start records each label's resting
 * height, the pointer handlers flip one flag, and Update derives the position from the recorded
 * height every frame.
 */
#include "rewards/button_press_observers.h"

#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"

namespace bm {
namespace {

// Subtracted from y, which grows upwards: a label resting at 25 sits at 15 while pressed.
constexpr float kPressDepth = 10;

float RestingY(const Weak<RectTransform>& label) {
    return label ? label->anchoredPosition().y : 0;
}

// Works from the resting height and not the current one, so repeated calls during a long press do
// not push the label further down.
void Place(const Weak<RectTransform>& label, float restingY, bool down) {
    if (!label) return;
    label->SetAnchoredPosition(
        {label->anchoredPosition().x, down ? restingY - kPressDepth : restingY});
}

}  // namespace

void PayButtonObserver::Fields(FieldReader& f) {
    f("contentRectTransform", contentRectTransform);
}

void PayButtonObserver::Start() {
    initContentPosY = RestingY(contentRectTransform);
}

void PayButtonObserver::Update() {
    Place(contentRectTransform, initContentPosY, isDown);
}

void VIPButtonObserver::Fields(FieldReader& f) {
    f("textRectTransform", textRectTransform)("subTextRectTransform", subTextRectTransform);
}

void VIPButtonObserver::Start() {
    initTextPosY = RestingY(textRectTransform);
    initSubTextPosY = RestingY(subTextRectTransform);
}

void VIPButtonObserver::Update() {
    Place(textRectTransform, initTextPosY, isDown);
    Place(subTextRectTransform, initSubTextPosY, isDown);
}

void VideoButtonObserver::Fields(FieldReader& f) {
    f("textRectTransform", textRectTransform)("videoTextRectTransform", videoTextRectTransform);
}

void VideoButtonObserver::Start() {
    initTextPosY = RestingY(textRectTransform);
    initVideoTextPosY = RestingY(videoTextRectTransform);
}

void VideoButtonObserver::Update() {
    // While this is set, both labels keep whatever position they have.
    if (disableDetectPointAction) return;
    Place(textRectTransform, initTextPosY, isDown);
    if (curGiftType == GiftType::Skin) Place(videoTextRectTransform, initVideoTextPosY, isDown);
}

}  // namespace bm
