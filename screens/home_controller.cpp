#include "screens/home_controller.h"

#include <string>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "engine/core/log.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/analytics_helper.h"
#include "platform/platform_utils.h"
#include "screens/level_flags.h"

namespace bm {

void HomeController::Start() {
    if (!Reg::Get().isFromRewardNotify && PlatformUtils::IsFromRewardNotify()) ShowNotifiedReward();
}

void HomeController::ShowNotifiedReward() {
    std::string tag = PlatformUtils::GetRewardNotifyTag();
    const char* dialog = nullptr;
    if (tag == "coin" || tag == "ball")
        dialog = "GiftRemindDialog";
    else if (tag == "scratcherCard")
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
    AnalyticsHelper::LogHomeStart();
}

}  // namespace bm
