#include "stage/stage_components.h"

#include "engine/template/component_registry.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

void RegisterStageComponents() {
    ComponentRegistry::Register<StickUpgradeManager>("StickUpgradeManager");
}

}  // namespace bm
