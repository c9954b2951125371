// The pacing rules of the home scene and of the level HUD.
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

int DisplayLevel() {
    return GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
}

bool NormalLevelAfter(int display) {
    return !SceneNavigator::mIsChallenge &&
           !GameRecord::IsTutorialLevel(GameRecord::CurrentLevel()) && DisplayLevel() > display;
}

}  // namespace

bool UserStrategy::IsShowStickmanStage() {
    return !PlatformUtils::IsHideStickmanStage();
}

std::string UserStrategy::GetHomeSceneName() {
    return IsShowStickmanStage() ? "HomeNew" : "Home";
}

bool UserStrategy::ShouldShowCommunity() {
    return NormalLevelAfter(6);
}

bool UserStrategy::ShouldShowFreeCoinBtn() {
    return NormalLevelAfter(4);
}

bool UserStrategy::ShouldShowShopSkinBtn() {
    return DisplayLevel() > 9;
}

bool UserStrategy::IsStickManLevel() {
    const LevelInfo* info = GameRecord::GetLevelInfo(GameRecord::CurrentLevel());
    return info && !LocalizedText::Text(info->nextLevelTipKey).empty();
}

void UserStrategy::RecordRetryTimes() {
    if (SceneNavigator::mIsChallenge) return;
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    if (chapter && chapter->id >= 2) ++GameRecord::retryCount;
    int level = GameRecord::CurrentLevel();
    if (!GameRecord::IsTutorialLevel(level)) GameRecord::retryLevel = level;
}

}  // namespace bm
