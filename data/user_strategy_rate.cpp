#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"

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

}  // namespace bm
