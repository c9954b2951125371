#include "screens/home_controller.h"

#include <string>

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "engine/core/log.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "rewards/gift_remind_dialog.h"
#include "screens/level_flags.h"

namespace bm {

void HomeController::Start() {
    if (!Reg::Get().isFromRewardNotify && PlatformUtils::IsFromRewardNotify()) ShowNotifiedReward();
}

void HomeController::ShowNotifiedReward() {
    std::string tag = PlatformUtils::GetRewardNotifyTag();
    const char* dialog = nullptr;
    if (tag == "coin" || tag == "ball") {
        Dialog* shown =
            tag == "coin"
                ? DialogUtil::ShowDialogWithContext(
                      GiftRemindDialog::kName,
                      GiftRemindDialogContext(GiftType::Coin_200, 200, false, true, ""))
                : DialogUtil::ShowDialogWithContext(
                      GiftRemindDialog::kName,
                      GiftRemindDialogContext(
                          GiftType::Ball, BallManager::Instance().GetRandomBallType(), true, ""));
        if (!shown)
            Log::Warning("reward notification \"" + tag + "\" has no reward dialog to show");
        Reg::Get().isFromRewardNotify = true;
        return;
    }
    if (tag == "scratcherCard")
        dialog = "ScratcherCardDialog";
    else if (tag == "spin" || tag == "chest")
        dialog = "SpinRewardDialog";
    // The reward dialogs come with the rewards screens; until then the launch is only marked.
    if (!dialog || !DialogUtil::IsAvailable(dialog) || !DialogUtil::ShowDialog(dialog))
        Log::Warning("reward notification \"" + tag + "\" has no reward dialog to show");
    Reg::Get().isFromRewardNotify = true;
}

void HomeController::OnPlayButtonClick() {
    if (CPlayerPrefs::IsFirstTimePlay()) {
        CPlayerPrefs::SetFirstTimePlay(false);
        Reg::Get().isRecordUserBehavior = true;
    }
    ClearLevelFlags();
    SceneNavigator::GotoLevel(GameRecord::CurrentLevel(), true);
}

}  // namespace bm
