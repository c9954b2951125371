#include "screens/level_list_controller.h"

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/screenshot_size.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "framework/timer.h"
#include "level/star_progress_setter.h"
#include "platform/platform_utils.h"
#include "rewards/shop_dialog.h"
#include "screens/level_element.h"

namespace bm {

void LevelListController::Fields(FieldReader& f) {
    f("titleText", titleText)("normalChapterText", normalChapterText);
    f("scrollContent", scrollContent)("containerPrefab", containerPrefab);
    f("levelElementPrefab", levelElementPrefab)("comingSoonPrefab", comingSoonPrefab);
    f("scrollRect", scrollRect)("gridLayoutGroup", gridLayoutGroup);
    f("nextChapterButton", nextChapterButton)("nextChapterText", nextChapterText);
    f("chapterTitle", chapterTitle)("progressGroup", progressGroup);
    f("starProgress", starProgress)("levelProgress", levelProgress);
    f("chapterTitleBg", chapterTitleBg);
}

void LevelListController::Start() {
    int target = SceneNavigator::mTargetLevel;
    chapterInfo = GameRecord::GetChapterByLevel(target);
    if (!chapterInfo && !GameRecord::GetChapterInfos().empty()) {
        // Every level passed points one past the last: show the last chapter.
        chapterInfo =
            GameRecord::GetChapterByLevel(std::clamp(target, 1, GameRecord::MaxLevelCount()));
        if (!chapterInfo) chapterInfo = &GameRecord::GetChapterInfos().back();
    }
    if (!chapterInfo) {
        Log::Error("LevelList: no chapter to show");
        return;
    }
    isTutorial = chapterInfo->IsTutorial();
    levelCnt = chapterInfo->LevelCount();
    startLevel = chapterInfo->startLevel;
    const auto& all = GameRecord::GetLevelInfos();
    levelInfos.clear();
    for (int i = startLevel - 1; i < startLevel - 1 + levelCnt && i < static_cast<int>(all.size());
         ++i)
        if (i >= 0) levelInfos.push_back(all[i]);

    std::string chapterName = chapterInfo->Name();
    if (titleText) titleText->text = chapterName;
    if (normalChapterText) normalChapterText->text = chapterName;
    if (isTutorial) {
        const ChapterInfo* first = GameRecord::GetChapterByLevel(startLevel);
        bool passed = !first || first->IsTutorial() || first->IsPassed();
        if (nextChapterText)
            nextChapterText->text = LocalizedText::Text(passed ? "next_chapter" : "skip");
        if (progressGroup) progressGroup->gameObject()->SetActive(false);
        if (chapterTitleBg) chapterTitleBg->gameObject()->SetActive(false);
    }
    if (gridLayoutGroup) {
        float w = gridLayoutGroup->cellSize.x;
        float ratio = static_cast<float>(Size::height()) / static_cast<float>(Size::width());
        gridLayoutGroup->cellSize = {w, (w - 112) * ratio + 210};
    }
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    for (size_t i = 0; i < levelInfos.size(); ++i) {
        GameObject* slot = Templates::Instantiate(containerPrefab, parent);
        auto* container = slot ? slot->GetComponent<LevelElementContainer>() : nullptr;
        if (!container) {
            Log::Error("LevelList: no grid slot template " + containerPrefab);
            return;
        }
        cellContainers.emplace_back(container);
    }
    bool last = chapterInfo->GetLastLevel() == GameRecord::MaxLevelCount();
    if (last && !comingSoonPrefab.empty()) Templates::Instantiate(comingSoonPrefab, parent);
    if (nextChapterButton) nextChapterButton->gameObject()->SetActive(!last);
    if (starProgress)
        if (auto* bar = starProgress->GetComponent<StarProgressSetter>())
            bar->UpdateProgressInfo(true, chapterInfo->Star(), chapterInfo->LevelCount() * 3);
    if (levelProgress)
        if (auto* bar = levelProgress->GetComponent<StarProgressSetter>())
            bar->UpdateProgressInfo(false, chapterInfo->GetPassLevelOfThisChapter(),
                                    chapterInfo->LevelCount());
    if (isTutorial && gridLayoutGroup) gridLayoutGroup->padding.top = 200;
    Canvas::ForceUpdateCanvases();
    ScrollToLevel(target);
    Timer::Schedule(
        0.01f,
        [this] {
            MeasureVisibleRows();
            UpdateLiveWindow();
        },
        this);
    SlideIn();
    HandleNotificationLaunch();
}

float LevelListController::RowHeight() const {
    if (!gridLayoutGroup) return 1;
    return gridLayoutGroup->cellSize.y + gridLayoutGroup->spacing.y;
}

int LevelListController::Columns() const {
    return gridLayoutGroup ? std::max(1, gridLayoutGroup->constraintCount) : 1;
}

void LevelListController::ScrollToLevel(int level) {
    if (!scrollContent) return;
    Vec2 p = scrollContent->anchoredPosition();
    scrollContent->SetAnchoredPosition({p.x, RowHeight() * ((level - startLevel) / 2)});
}

void LevelListController::MeasureVisibleRows() {
    if (!scrollContent) return;
    RectTransform* viewport =
        scrollRect && scrollRect->viewport ? scrollRect->viewport.Get() : nullptr;
    float viewportHeight = viewport ? viewport->size().y : 0;
    float offset = scrollContent->anchoredPosition().y;
    float contentHeight = scrollContent->size().y;
    PlaceHeader(offset, viewportHeight, contentHeight);
    float p = gridLayoutGroup ? gridLayoutGroup->padding.top : 0;
    float h = RowHeight();
    minRowIndex = static_cast<int>((offset - p) / h);
    maxRowIndex = static_cast<int>((viewportHeight + offset - p) / h) + 1;
}

void LevelListController::PlaceHeader(float offset, float viewportHeight, float contentHeight) {
    if (nextChapterButton)
        if (auto* r = RectTransform::Of(nextChapterButton->gameObject()))
            r->SetAnchoredPosition({0, 70 - (contentHeight - viewportHeight - offset)});
    if (chapterTitle)
        chapterTitle->SetAnchoredPosition({0, offset - 0.5f * chapterTitle->size().y - 12});
    if (progressGroup && chapterTitle)
        progressGroup->SetAnchoredPosition({0, offset - chapterTitle->size().y - 22});
    if (chapterTitleBg)
        chapterTitleBg->SetAnchoredPosition({0, offset - 0.5f * chapterTitleBg->size().y - 22});
}

void LevelListController::Recycle(int i) {
    if (i < 0 || i >= static_cast<int>(cellContainers.size()) || !cellContainers[i]) return;
    LevelElement* cell = cellContainers[i]->Element();
    if (!cell) return;
    cellReusePool.emplace_back(cell);
    cellContainers[i]->SetElement(nullptr);
}

LevelElement* LevelListController::TakeCell(int i) {
    LevelElementContainer* slot = cellContainers[i].Get();
    LevelElement* cell = nullptr;
    while (!cell && !cellReusePool.empty()) {
        cell = cellReusePool.back().Get();
        cellReusePool.pop_back();
    }
    if (cell) {
        cell->transform().SetParent(&slot->transform(), false);
        if (auto* r = RectTransform::Of(cell->gameObject())) r->SetAnchoredPosition({0, 0});
    } else {
        GameObject* made = Templates::Instantiate(levelElementPrefab, &slot->transform());
        cell = made ? made->GetComponent<LevelElement>() : nullptr;
    }
    slot->SetElement(cell);
    return cell;
}

void LevelListController::UpdateLiveWindow() {
    int columns = Columns();
    int a = std::max(minRowIndex * columns, 0);
    int b = maxRowIndex * columns;
    if (a == minCellIndex && b == maxCellIndex) return;
    for (int i = minCellIndex; i < std::min(a, maxCellIndex); ++i) Recycle(i);
    for (int i = std::max(b, minCellIndex); i < maxCellIndex; ++i) Recycle(i);
    int count = static_cast<int>(cellContainers.size());
    for (int i = a; i < b && i < count; ++i) {
        if (!cellContainers[i]) continue;
        LevelElement* cell = cellContainers[i]->Element();
        if (i < minCellIndex || i >= maxCellIndex || !cell) cell = TakeCell(i);
        if (!cell) continue;
        cell->SetLevelListInfo(levelInfos[i]);
        Weak<LevelListController> self(this);
        cell->RegisterClickListener([self](LevelCellInfo info) {
            if (self) self->OnCellClicked(info);
        });
    }
    minCellIndex = a;
    maxCellIndex = b;
}

void LevelListController::OnValueChanged(Vec2) {
    MeasureVisibleRows();
    UpdateLiveWindow();
}

void LevelListController::OnCellClicked(LevelCellInfo info) {
    if (info.IsLocked()) return;
    SceneNavigator::GotoLevel(info.Level, true);
}

void LevelListController::OnNextChapterClicked() {
    if (isTutorial) {
        GameRecord::Win(GameRecord::TutorialLevelCount());
        SceneNavigator::GotoLevelList(true, GameRecord::TutorialLevelCount() + 1);
        return;
    }
    if (!chapterInfo) chapterInfo = GameRecord::GetChapterByLevel(startLevel);
    if (!chapterInfo) return;
    if (chapterInfo->GetLastLevel() == GameRecord::MaxLevelCount()) {
        SceneNavigator::GotoChapterList(true);
    } else if (chapterInfo->IsPassed()) {
        SceneNavigator::GotoLevelList(true, startLevel + levelCnt);
    } else {
        PlatformUtils::showToastAndroid(LocalizedText::Text("pass_all_levels"));
    }
}

void LevelListController::OnBackClicked() {
    SceneNavigator::GoBack();
}

void LevelListController::OnInkButtonClicked() {
    ShopDialog::ShowDialog(true);
}

void LevelListController::SlideIn() {
    GameObject* overlay = GameObject::Find("TransitionCanvas(Clone)");
    GameObject* image = overlay ? overlay->FindChild("RawImage") : nullptr;
    if (!image) return;
    float d = SceneNavigator::mIsForward ? -static_cast<float>(Screen::width())
                                         : static_cast<float>(Screen::width());
    for (const char* path : {"/Canvas/Bg", "/Canvas/HeadArea", "/Canvas/Scroll View"}) {
        GameObject* o = GameObject::Find(path);
        if (!o) continue;
        Transform& t = o->transform();
        Vec3 at = t.localPosition();
        t.SetLocalPosition({at.x - d, at.y, at.z});
        Tweens::LocalMoveX(t, at.x, TransitionHelper::PageTransitionDuration);
    }
    Transform& it = image->transform();
    Weak<GameObject> gone(overlay);
    Tweens::LocalMoveX(it, it.localPosition().x + d, TransitionHelper::PageTransitionDuration)
        ->OnKill([gone] {
            if (gone) World::Get().Destroy(gone.Get());
        });
}

void LevelListController::HandleNotificationLaunch() {
    Reg& reg = Reg::Get();
    auto openCommunity = [&reg](int order) {
        int real = GameRecord::GetRealLevelId(order);
        PlatformUtils::ShowGameCenter(true, order, false,
                                      ImageUtil::GetPassedScreenshotFilePath(reg.isWin, real),
                                      ImageUtil::GetVideoFilePath(), 0);
    };
    bool handled = false;
    if (!reg.isFromHintNotify && PlatformUtils::IsFromHintVideoNotify()) {
        reg.isFromHintNotify = true;
        SceneNavigator::mIsChallenge = false;
        openCommunity(GameRecord::MaxPassedLevel() + 1);
        handled = true;
    } else if (!reg.isFromVideoCommentNotify && PlatformUtils::IsFromVideoLikeNotify()) {
        reg.isFromVideoCommentNotify = true;
        SceneNavigator::mIsChallenge = false;
        openCommunity(GameRecord::GetOrderById(PlatformUtils::GetVideoLikeNotifyDisplayLevel()));
        handled = true;
    } else if (!reg.isFromStickManNotify && PlatformUtils::IsFromStickManNotify()) {
        reg.isFromStickManNotify = true;
        handled = true;
    }
    if (handled && PlatformUtils::IsSuperiorBundleUnlocked() &&
        DialogUtil::IsAvailable("DailyRewardCoinsDialog") &&
        TimeUtil::IsLater(TimeUtil::GetCurentUnixTimeStamp(),
                          CPlayerPrefs::GetLastRewardCoinGotTime())) {
        DialogUtil::ShowDialog("DailyRewardCoinsDialog");
        CPlayerPrefs::RecordRewardCoinGotTime();
    }
}

}  // namespace bm
