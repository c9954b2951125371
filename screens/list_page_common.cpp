/*
 * Decides where the list pages lead: the chapter to show, the level or list a tap opens, and the
 * answer to a notification launch. The functions hold no state of their own. They read progress
 * from GameRecord, move on through SceneNavigator, and note in Reg which kinds of launch were
 * answered, so those notes outlast the page that made them.
 */
#include "screens/list_page_common.h"

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/chapter_info.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/page_slide_in.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "framework/timer.h"
#include "platform/platform_utils.h"
#include "rewards/daily_reward_coins_dialog.h"

namespace bm::ListPage {

void ScheduleFirstLayout(Component* owner, std::function<void()> layout) {
    Timer::Schedule(0.01f, std::move(layout), owner);
}

void SlideIn() {
    SlideInListPage();
}

const ChapterInfo* ChapterOfTarget(int target) {
    if (const ChapterInfo* chapter = GameRecord::GetChapterByLevel(target)) return chapter;
    // Guards the call of back() below, which needs at least one chapter.
    if (GameRecord::GetChapterInfos().empty()) return nullptr;
    // With 100 levels, target 101 becomes 100 and target 0 becomes 1. If even the clamped level
    // has no chapter, the last chapter stands in.
    const ChapterInfo* chapter =
        GameRecord::GetChapterByLevel(std::clamp(target, 1, GameRecord::MaxLevelCount()));
    return chapter ? chapter : &GameRecord::GetChapterInfos().back();
}

void HandleNotificationLaunch() {
    Reg& reg = Reg::Get();
    // Takes a play order. The game center gets that order, while the screenshot path is built from
    // the real level id, so the two must not be swapped.
    auto openCommunity = [&reg](int order) {
        int real = GameRecord::GetRealLevelId(order);
        PlatformUtils::ShowGameCenter(true, order, false,
                                      ImageUtil::GetPassedScreenshotFilePath(reg.isWin, real),
                                      ImageUtil::GetVideoFilePath(), 0);
    };
    // Gates the coins at the end: they are offered only by a call that answered a launch, and then
    // only with the bundle unlocked and a later time than the last reward.
    bool handled = false;
    // At most one kind is answered per call. Its flag is set before anything opens, so the next
    // list page to start does not answer it again.
    if (!reg.isFromHintNotify && PlatformUtils::IsFromHintVideoNotify()) {
        reg.isFromHintNotify = true;
        SceneNavigator::mIsChallenge = false;
        // Points to the level after the furthest one passed: 25 when 24 is passed.
        openCommunity(GameRecord::MaxPassedLevel() + 1);
        handled = true;
    } else if (!reg.isFromVideoCommentNotify && PlatformUtils::IsFromVideoLikeNotify()) {
        reg.isFromVideoCommentNotify = true;
        SceneNavigator::mIsChallenge = false;
        openCommunity(GameRecord::GetOrderById(PlatformUtils::GetVideoLikeNotifyDisplayLevel()));
        handled = true;
    } else if (!reg.isFromStickManNotify && PlatformUtils::IsFromStickManNotify()) {
        // Opens nothing, yet counts as handled so that the coin check still runs.
        reg.isFromStickManNotify = true;
        handled = true;
    }
    // The notice marks the day itself, in the same moment it credits the coins.
    if (handled && PlatformUtils::IsSuperiorBundleUnlocked() &&
        TimeUtil::IsLater(TimeUtil::GetCurentUnixTimeStamp(),
                          CPlayerPrefs::GetLastRewardCoinGotTime()))
        DialogUtil::ShowDialogWithContext(
            DailyRewardCoinsDialog::kName,
            DailyRewardCoinsDialogContext(500, "", DailyAllowance::SuperiorBundle));
}

void OpenLevel(const LevelCellInfo& info) {
    if (info.IsLocked()) return;
    SceneNavigator::GotoLevel(info.Level, true);
}

void NextChapter(bool isTutorial, const ChapterInfo*& chapter, int startLevel, int levelCount) {
    if (isTutorial) {
        // Leaving the tutorial counts as winning its last level. With 10 tutorial levels this is
        // Win(10), called before the list opens at level 11 so that the new page starts from the
        // updated record.
        GameRecord::Win(GameRecord::TutorialLevelCount());
        SceneNavigator::GotoLevelList(true, GameRecord::TutorialLevelCount() + 1);
        return;
    }
    // The parameter is a reference to the caller's pointer, so the page keeps the chapter found
    // here.
    if (!chapter) chapter = GameRecord::GetChapterByLevel(startLevel);
    if (!chapter) return;
    if (chapter->GetLastLevel() == GameRecord::MaxLevelCount()) {
        // No chapter follows the one with the final level, so the button leads to the chapter
        // list.
        SceneNavigator::GotoChapterList(true);
    } else if (const ChapterInfo* next = GameRecord::GetChapterByLevel(startLevel + levelCount);
               chapter->IsPassed() || (next && !next->IsLocked())) {
        // Levels 11 to 20 lead to 21. Either a passed chapter or an already unlocked next one is
        // enough to get here.
        SceneNavigator::GotoLevelList(true, startLevel + levelCount);
    } else {
        PlatformUtils::showToastAndroid(LocalizedText::Text("pass_all_levels"));
    }
}

}  // namespace bm::ListPage
