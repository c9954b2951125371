#include "stage/stage_components.h"

#include "engine/template/component_registry.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"
#include "stage/welcome_back_stage_dialog.h"

namespace bm {

void RegisterStageComponents() {
    ComponentRegistry::Register<StickUpgradeManager>("StickUpgradeManager");
    PlatformUtils::SetWelcomeBackMaxFansSource([] {
        return WelcomeBackStageDialog::ConvertHeartsAmountToString(
            WelcomeBackStageDialog::GetWelcomeBackMaxRewardHearts());
    });
}

}  // namespace bm
