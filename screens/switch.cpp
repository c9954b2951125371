/*
 * Holds one on/off state and redraws the widget from it: Reset sets the state outright, Toggle
 * flips it, and both end in Apply, which depends on nothing but isOn.
 */
#include "screens/switch.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/ui_image.h"

namespace bm {

void Switch::Fields(FieldReader& f) {
    f("bgImage", bgImage)("onHandleImage", onHandleImage)("offHandleImage", offHandleImage);
    f("onBgSprite", onBgSprite)("offBgSprite", offBgSprite)("isOn", isOn);
}

void Switch::Reset(bool state) {
    isOn = state;
    if (bgImage) bgImage->gameObject()->SetActive(true);
    Apply();
}

void Switch::Toggle() {
    isOn = !isOn;
    Apply();
}

// One handle is active at a time, the other hidden.
void Switch::Apply() {
    if (bgImage) bgImage->sprite = isOn ? onBgSprite : offBgSprite;
    if (onHandleImage) onHandleImage->gameObject()->SetActive(isOn);
    if (offHandleImage) offHandleImage->gameObject()->SetActive(!isOn);
}

}  // namespace bm
