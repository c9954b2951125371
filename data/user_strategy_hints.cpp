// The pacing rules of the in-level hint offers: free hints on the easy levels, the hint button,
// and the attempts after which the floating hint comes.
#include <algorithm>
#include <array>

#include "data/game_record.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "framework/play_mode.h"

namespace bm {
namespace {

constexpr int kLastFreeHintLevel = 20;

int DisplayLevel() {
    return GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
}

}  // namespace

bool UserStrategy::IsTutorialLevel() {
    static constexpr std::array<int, 7> kTeachingIds{41, 51, 141, 142, 143, 537, 557};
    int id = GameRecord::GetRealLevelId(GameRecord::CurrentLevel());
    return std::find(kTeachingIds.begin(), kTeachingIds.end(), id) != kTeachingIds.end();
}

bool UserStrategy::IsHintFree() {
    return !IsTutorialLevel() && !PlayMode::challenge && DisplayLevel() <= kLastFreeHintLevel;
}

bool UserStrategy::IsFloatHintFree() {
    return IsHintFree();
}

bool UserStrategy::ShouldShowLevelHintBtn() {
    return !PlayMode::challenge && !IsTutorialLevel() && DisplayLevel() > 1;
}

bool UserStrategy::ShouldShowFloatHintOrHintDialog(int currentLevel) {
    if (IsTutorialLevel() || PlayMode::challenge) return false;
    UserBehaviour& behaviour = UserBehaviour::Instance();
    int interval = behaviour.GetRandomRetryIntervalForShowHint(currentLevel);
    int n = behaviour.currentLevel == currentLevel ? behaviour.retryCountForShowHint : 0;
    if (DisplayLevel() <= kLastFreeHintLevel) return n % 2 == 1;
    return n >= interval && (n - interval) % 2 == 0;
}

}  // namespace bm
