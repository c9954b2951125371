// The pacing rules of rewards: the flying pig, the free reward button and the spin wheel's
// guaranteed first prizes.
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"

namespace bm {
namespace {

int DisplayLevel() {
    return GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
}

// The current level is `display` and nothing beyond it has been passed yet.
bool FirstClearOf(int display) {
    return DisplayLevel() == display &&
           GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) <= display;
}

}  // namespace

bool UserStrategy::IsShowFreeFloatPig() {
    return CPlayerPrefs::GetInt(PrefKeys::FreeFloatPigCount, 0) < 3;
}

void UserStrategy::RecordShowFreeFloatPigTime() {
    CPlayerPrefs::SetInt(PrefKeys::FreeFloatPigCount,
                         CPlayerPrefs::GetInt(PrefKeys::FreeFloatPigCount, 0) + 1);
    CPlayerPrefs::Save();
}

bool UserStrategy::IsRewardBtnFree(int displayLevel) {
    return !CPlayerPrefs::IsFreeSpinRewardUsed() && displayLevel == 5;
}

bool UserStrategy::IsLuckyRewardBoost() {
    return FirstClearOf(12) && !CPlayerPrefs::GetBool(PrefKeys::IsShowBoostRewardGuide, false);
}

bool UserStrategy::IsLuckyRewardDoubleCoins() {
    return FirstClearOf(22) && !CPlayerPrefs::GetBool(PrefKeys::IsGotFreeDoubleCoins, false);
}

bool UserStrategy::IsLuckyRewardStickman() {
    return FirstClearOf(32);
}

}  // namespace bm
