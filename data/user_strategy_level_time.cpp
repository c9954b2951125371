// The level scene's clock kept in the preferences, and the eraser guide's rule.
#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "framework/play_mode.h"
#include "framework/time_util.h"

namespace bm {

void UserStrategy::RecordLevelStarTime() {
    CPlayerPrefs::SetInt(PrefKeys::LevelStartTime, static_cast<int>(TimeUtil::NowUnixSeconds()));
    CPlayerPrefs::Save();
}

int UserStrategy::GetLevelConsumeTime() {
    return static_cast<int>(TimeUtil::NowUnixSeconds() -
                            CPlayerPrefs::GetInt(PrefKeys::LevelStartTime, 0));
}

bool UserStrategy::ShouldShowEraserGuide() {
    return PlayMode::challenge && !CPlayerPrefs::EverShowEraserGuide();
}

}  // namespace bm
