#include "stage/welcome_back_stage_dialog.h"

#include "framework/number_format.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

float WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts() {
    StickUpgradeManager* stage = StickUpgradeManager::Instance();
    if (!stage) return 0;
    return stage->GetHeartCountPerTap() * 3600.0f / 10.0f;
}

std::string WelcomeBackStageDialog::ConvertHeartsAmountToString(float heartsCount) {
    if (heartsCount > 1000000000.0f) return FormatGrouped(heartsCount / 1000000.0f, 1, true) + "M";
    if (heartsCount > 1000000.0f) return FormatGrouped(heartsCount / 1000.0f, 1, true) + "K";
    return FormatGrouped(heartsCount, 0);
}

}  // namespace bm
