#pragma once
// The new-venue announcement: a banner slides across, then the venue card with its name and
// picture waits for OK, which fades the overlay and starts the venue change on the stage.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class Text;
class UiImage;

class StageUpgradeMsg : public Component {
public:
    Weak<UiImage> background;
    Weak<GameObject> newLocationMsg;
    Weak<GameObject> stationDialog;
    Weak<Text> stationName;
    Weak<UiImage> shining;
    Weak<UiImage> locationImg;
    Weak<GameObject> locationImgMask;
    Weak<GameObject> okButton;
    std::vector<std::string> stageImages;

    void Fields(FieldReader& f) override;
    void Show();
    void OnOkButtonClick();

private:
    void ShowStation();
    bool closing_ = false;
};

}  // namespace bm
