#pragma once
// The lights frames over the stage. The one in use swaps its two floor lights to the Light level
// and hands them to the stage for the upgrade effect; the older one also sweeps three spotlights.

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class GameObject;
class SpotLight;
class StageController;

class StageLightsFrameController2 : public Component {
public:
    Weak<GameObject> floorLightsPs1, floorLightsPs2;

    void Fields(FieldReader& f) override;
    // The level argument is not read: the store's Light level is. Answers the two holders.
    std::pair<GameObject*, GameObject*> SetLights(StageController* controller, int itemLevel);

protected:
    // Puts the floor-light template of the Light level under both holders; clampLow makes
    // level 0 take the first template instead of leaving the holders as they are.
    void PlaceFloorLights(bool clampLow);

    Weak<StageController> stageController;
};

class StageLightsFrameController : public StageLightsFrameController2 {
public:
    std::vector<Weak<SpotLight>> lightsArray;

    void Fields(FieldReader& f) override;
    std::pair<GameObject*, GameObject*> SetLights(StageController* controller, int level);
};

}  // namespace bm
