/*
 * Decides which extra entry a result page offers at a few fixed display levels. The rate entry
 * comes first, and the bundle entry gives way both to it and to the video reward button. A
 * recorded click is saved at once and turns the rate entry off for good.
 */
#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "platform/platform_utils.h"

namespace bm {

bool UserStrategy::IsShowRateGuide() {
    int level = GameRecord::CurrentLevel();
    if (GameRecord::IsTutorialLevel(level)) return false;
    int display = GameRecord::GetDisplayLevel(level);
    return (display == 33 || display == 63) &&
           CPlayerPrefs::GetInt(PrefKeys::RateBtnClicked, 0) <= 0;
}

void UserStrategy::RecordRateBtnClicked() {
    CPlayerPrefs::SetInt(PrefKeys::RateBtnClicked, 1);
    CPlayerPrefs::Save();
}

bool UserStrategy::IsShowFloatSuperBundle() {
    if (ConfigController::IsVIPFuncHide() || IsShowRateGuide()) return false;
    if (GiftManager::Instance().IsShowWinpageVideoButton()) return false;
    // The bundle's guide must have been shown before, so this entry is not the player's first
    // meeting with the bundle.
    if (PlatformUtils::IsSuperiorBundleUnlocked() || !CPlayerPrefs::IsSuperiorBundleGuideShow())
        return false;
    int display = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
    return display == 30 || display == 40 || display == 50;
}

}  // namespace bm
