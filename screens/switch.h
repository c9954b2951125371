#pragma once
// The on/off widget of the settings page: a background whose sprite follows the state and a
// handle shown on the side of the state.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class UiImage;

class Switch : public Component {
public:
    Weak<UiImage> bgImage;
    Weak<UiImage> onHandleImage;
    Weak<UiImage> offHandleImage;
    std::string onBgSprite;
    std::string offBgSprite;
    bool isOn = false;

    void Fields(FieldReader& f) override;

    void Reset(bool state);
    void Toggle();
    bool IsOn() const { return isOn; }

private:
    void Apply();
};

}  // namespace bm
