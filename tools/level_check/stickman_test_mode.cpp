/*
 * Switches the story levels on or off by starting the Android side with a scripted answer or in
 * its off mode. SkipTips works apart from that switch, on the registry and the preferences.
 */
#include "tools/level_check/stickman_test_mode.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "android/android_side.h"
#include "data/c_player_prefs.h"
#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "framework/reg.h"

namespace bm {

std::vector<int> StickmanTestMode::StoryLevels() {
    return {GameRecord::GROUP_STICKMAN_LEVELS.begin(), GameRecord::GROUP_STICKMAN_LEVELS.end()};
}

bool StickmanTestMode::IsStoryLevel(int levelId) {
    auto levels = StoryLevels();
    return std::find(levels.begin(), levels.end(), levelId) != levels.end();
}

void StickmanTestMode::SkipTips() {
    Reg::Get().lastStickLevel = GameRecord::retryLevel;
    CPlayerPrefs::SetBool(PrefKeys::IsShowStickGuide, false);
}

void StickmanTestMode::Switch(bool on) {
    android::Config config;
    config.dataDir = android::AndroidSide::dataDir();
    config.mode = android::Mode::Off;
    if (on) {
        config.mode = android::Mode::Script;
        config.scriptFile = config.dataDir / "stickman-test-mode.json";
        // The temporary stream closes at the end of this statement, so the script is written out
        // before Start gets its path.
        std::ofstream(config.scriptFile) << R"({"otherCalls": "none", "answers": [
            {"class": "KorvelPlayerActivity", "method": "getConfigString",
             "answer": "{\"stickman_level_new\": 1}"}]})";
    }
    std::string error;
    android::AndroidSide::Start(config, error);
    // Comes after Start, so that configuration read next is fetched under the new mode, not taken
    // from what was cached under the old one.
    ConfigController::ClearCache();
}

}  // namespace bm
