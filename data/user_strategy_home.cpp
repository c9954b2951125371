// The pacing rules of the home scene and of the level HUD.
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "framework/localization/localized_text.h"
#include "framework/play_mode.h"
#include "framework/time_util.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

int DisplayLevel() {
    return GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
}

bool NormalLevelAfter(int display) {
    // The comparison is strict: passing 6 admits display level 7 and above. Challenge mode and
    // tutorial levels are refused whatever their number.
    return !PlayMode::challenge && !GameRecord::IsTutorialLevel(GameRecord::CurrentLevel()) &&
           DisplayLevel() > display;
}

}  // namespace

bool UserStrategy::IsShowStickmanStage() {
    // The platform answers whether to hide the stage, so the result is inverted; GetHomeSceneName
    // picks its scene from it.
    return !PlatformUtils::IsHideStickmanStage();
}

std::string UserStrategy::GetHomeSceneName() {
    return IsShowStickmanStage() ? "HomeNew" : "Home";
}

bool UserStrategy::IsChallengeUnlocked() {
    // Tutorial levels are subtracted first: with 5 of them, the mode opens once level 65 has been
    // passed.
    return GameRecord::MaxPassedLevel() - GameRecord::TutorialLevelCount() >=
           CHALLENGE_UNLOCKED_LEVLES;
}

void UserStrategy::VisitCommunity() {
    CPlayerPrefs::SetInt(PrefKeys::UsVisitCommunityTime, TimeUtil::GetCurentUnixTimeStamp());
    CPlayerPrefs::SetInt(PrefKeys::UsVisitCommunityCount,
                         CPlayerPrefs::GetInt(PrefKeys::UsVisitCommunityCount, 0) + 1);
    CPlayerPrefs::Save();
}

void UserStrategy::RecordLastMainPageVIPGuideShowTime() {
    CPlayerPrefs::SetInt(PrefKeys::LastMpShowVipGuideTime, TimeUtil::GetCurentUnixTimeStamp());
    CPlayerPrefs::Save();
}

bool UserStrategy::ShouldShowCommunity() {
    return NormalLevelAfter(6);
}

bool UserStrategy::ShouldShowFreeCoinBtn() {
    return NormalLevelAfter(4);
}

bool UserStrategy::ShouldShowShopSkinBtn() {
    // Unlike the two rules above, this one does not go through NormalLevelAfter, so challenge mode
    // and tutorial levels do not block it.
    return DisplayLevel() > 9;
}

bool UserStrategy::IsStickManLevel() {
    const LevelInfo* info = GameRecord::GetLevelInfo(GameRecord::CurrentLevel());
    // The level's tip key decides this: a level counts when the key yields some text. A level
    // without info gives false before the key is read.
    return info && !LocalizedText::Text(info->nextLevelTipKey).empty();
}

bool UserStrategy::IsHintDirectlyUse() {
    return !PlayMode::challenge && !GameRecord::IsTutorialLevel(GameRecord::CurrentLevel()) &&
           DisplayLevel() <= 20;
}

void UserStrategy::RecordRetryTimes() {
    if (PlayMode::challenge) return;
    const ChapterInfo* chapter = GameRecord::CurrentChapter();
    // IsShowInterstialAd compares this count and refuses chapter 1, so attempts there are not
    // collected towards a later interstitial.
    if (chapter && chapter->id >= 2) ++GameRecord::retryCount;
    int level = GameRecord::CurrentLevel();
    // A tutorial level leaves the previously remembered level in place.
    if (!GameRecord::IsTutorialLevel(level)) GameRecord::retryLevel = level;
}

}  // namespace bm
