#pragma once
// The stage store of the scene: the player's progress on the two upgrade tracks, read when its
// object wakes, and what one tap on the stage is worth. The stage configuration, prices and
// purchases join it with the stage screens.

#include "engine/core/component.h"

namespace bm {

class StickUpgradeManager : public Component {
public:
    // The stage store of the scene, or null where the scene has no stage.
    static StickUpgradeManager* Instance() { return instance_.Get(); }

    void Awake() override;

    // Fans one tap earns, in single precision.
    float GetHeartCountPerTap() const;
    float GetStageMultiplier() const { return 1.0f + 0.2f * static_cast<float>(itemUpgradeLevel); }
    float GetStickmanMultiplier() const {
        return 1.0f + 0.04f * static_cast<float>(stickmanUpgradeLevel);
    }
    int GetTotalItemUpgradeLevel() const { return itemUpgradeLevel; }
    int GetTotalStickmanUpgradeLevel() const { return stickmanUpgradeLevel; }

private:
    int itemUpgradeLevel = 0;
    int stickmanUpgradeLevel = 0;
    static inline Weak<StickUpgradeManager> instance_;
};

}  // namespace bm
