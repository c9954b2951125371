#include "stage/welcome_back_stage_dialog.h"

#include "engine/format/composite_format.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

float WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts() {
    StickUpgradeManager* stage = StickUpgradeManager::Instance();
    if (!stage) return 0;
    return stage->GetHeartCountPerTap() * 3600.0f / 10.0f;
}

std::string WelcomeBackStageDialog::ConvertHeartsAmountToString(float heartsCount) {
    if (heartsCount > 1000000000.0f) return Format("{0:#,##0.#}M", heartsCount / 1000000.0f);
    if (heartsCount > 1000000.0f) return Format("{0:#,##0.#}K", heartsCount / 1000.0f);
    return Format("{0:n0}", heartsCount);
}

}  // namespace bm
