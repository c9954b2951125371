#include "stage/stick_upgrade_manager.h"

#include "engine/prefs/player_prefs.h"

namespace bm {

void StickUpgradeManager::Awake() {
    itemUpgradeLevel = PlayerPrefs::GetInt("stage_item_level", 0);
    stickmanUpgradeLevel = PlayerPrefs::GetInt("stage_stickman_level", 0);
    instance_ = this;
}

float StickUpgradeManager::GetHeartCountPerTap() const {
    return GetStageMultiplier() * GetStickmanMultiplier();
}

}  // namespace bm
