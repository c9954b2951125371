#pragma once
// The stage played by itself: puts up the new-venue announcement when the fans reach the next
// venue, as the stage home screen does around the same stage.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/events/app_event.h"

namespace bm {

class Transform;

class StageScene : public Component {
public:
    std::string upgradeMsgPrefab = "Prefabs/Stage/StageUpgradeMsg";
    Weak<GameObject> panel;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void OnStageLevelUpMsg(const AppEvent<>& e);

private:
    bool listening_ = false;
};

}  // namespace bm
