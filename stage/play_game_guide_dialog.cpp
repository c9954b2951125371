/*
 * Grows the dialog in when shown and, on Play, closes it, enters the current level and reports the
 * click with the player's upgrade totals. The stage store is optional here: without one the totals
 * are reported as 0.
 */
#include "stage/play_game_guide_dialog.h"

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "framework/effects/eased.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

void PlayGameGuideDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer);
}

void PlayGameGuideDialog::Show() {
    Dialog::Show();
    // Without a container the dialog still opens, just without the grow-in.
    if (!dialogContainer) return;
    Transform& t = dialogContainer->transform();
    t.SetLocalScale({0, 0, 1});
    // Real time, so it also shows over a guide that holds game time at 0.
    Eased(Tweens::Scale(t, 1, 0.5f), Ease::OutBack)->SetUnscaledTime();
}

void PlayGameGuideDialog::OnPlayButtonClicked() {
    Close();
    // Clearing the flag makes this branch run on the first play alone; later clicks skip it and
    // leave the recording switch as it is.
    if (CPlayerPrefs::IsFirstTimePlay()) {
        CPlayerPrefs::SetFirstTimePlay(false);
        Reg::Get().isRecordUserBehavior = true;
    }
    int level = GameRecord::CurrentLevel();
    SceneNavigator::GotoLevel(level, true);
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    std::string items = std::to_string(store ? store->GetTotalItemUpgradeLevel() : 0);
    std::string stickmen = std::to_string(store ? store->GetTotalStickmanUpgradeLevel() : 0);
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    params["item_upgrade_level"] = items;
    params["stickman_upgrade_level"] = stickmen;
    FirebaseAnalyticsUtil::SendEvent("hint_play", params.dump());
    // The two totals travel as one label: 3 item levels and 2 stickman levels give "3_2".
    PlatformUtils::ReportEvent("hint_dialog", "play", items + "_" + stickmen);
}

}  // namespace bm
