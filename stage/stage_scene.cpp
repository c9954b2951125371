/*
 * Listens for the venue level-up event from Start until OnDestroy and answers it by instantiating
 * the announcement and showing it.
 */
#include "stage/stage_scene.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "stage/stage_upgrade_msg.h"

namespace bm {

void StageScene::Fields(FieldReader& f) {
    f("upgradeMsgPrefab", upgradeMsgPrefab)("panel", panel);
}

void StageScene::Start() {
    Reg::Get().EventDispatcher.AddEventListener(EventName::STAGE_LEVEL_UP_STAGE_MSG, this,
                                                &StageScene::OnStageLevelUpMsg);
    listening_ = true;
}

void StageScene::OnDestroy() {
    // An object destroyed before Start has registered nothing, and Reg may already be gone when
    // the program ends, so both cases leave early.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().EventDispatcher.RemoveEventListener(EventName::STAGE_LEVEL_UP_STAGE_MSG, this,
                                                   &StageScene::OnStageLevelUpMsg);
}

void StageScene::OnStageLevelUpMsg(const AppEvent<>&) {
    // Without a panel the announcement is created with no parent; Show is skipped when the
    // template yields no StageUpgradeMsg.
    GameObject* made =
        Templates::Instantiate(upgradeMsgPrefab, panel ? &panel->transform() : nullptr);
    if (auto* msg = made ? made->GetComponent<StageUpgradeMsg>() : nullptr) msg->Show();
}

}  // namespace bm
