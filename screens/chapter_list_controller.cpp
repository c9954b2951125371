/*
 * Builds and drives the scrolling chapter list. Start collects the chapters, makes their slots and
 * scrolls to the current one; the first layout and OnValueChanged then measure the visible rows
 * and pass them to the grid, which fills its cells through a callback. Slot i belongs to
 * chapterInfos[i] throughout, so both have to be built in the same order. A tap travels back from
 * the cell to OnCellClicked.
 */
#include "screens/chapter_list_controller.h"

#include <algorithm>

#include "data/chapter_info.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/loading_dialog.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "rewards/coin_setter.h"
#include "rewards/shop_dialog.h"
#include "rewards/welcome_back_dialog.h"
#include "screens/list_page_common.h"

namespace bm {

void ChapterListController::Fields(FieldReader& f) {
    f("scrollContent", scrollContent)("containerPrefab", containerPrefab);
    f("chapterElementPrefab", chapterElementPrefab)("comingSoonPrefab", comingSoonPrefab);
    f("scrollRect", scrollRect)("gridLayoutGroup", gridLayoutGroup);
}

void ChapterListController::Start() {
    const auto& all = GameRecord::GetChapterInfos();
    chapterInfos.clear();
    // Starts at 1 to leave out the tutorial. The pointers refer into the vector behind
    // GetChapterInfos, which must not be reallocated while the page uses them.
    for (size_t i = 1; i < all.size(); ++i) chapterInfos.push_back(&all[i]);
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    // Stopping at the first failure keeps the slots matched to the front of chapterInfos, so a
    // slot index is also a valid chapter index.
    for (size_t i = 0; i < chapterInfos.size(); ++i)
        if (!grid.AddSlot(containerPrefab, parent)) break;
    if (!comingSoonPrefab.empty()) Templates::Instantiate(comingSoonPrefab, parent);
    Canvas::ForceUpdateCanvases();
    ScrollToCurrentChapter();
    ListPage::ScheduleFirstLayout(this, [this] {
        MeasureVisibleRows();
        UpdateLiveWindow();
    });
    ListPage::SlideIn();
    CoinSetter::isPositionRight = true;
}

void ChapterListController::OnDestroy() {
    if (scrollRect) scrollRect->onValueChanged.RemoveAllListeners();
}

void ChapterListController::ScrollToCurrentChapter() {
    if (!scrollContent) return;
    const ChapterInfo* current = GameRecord::CurrentChapter();
    int id = current ? current->id : 1;
    // The first listed chapter has id 2; a row holds as many chapters as the grid has columns.
    int row = std::max(0, id - 2) / GridColumns(gridLayoutGroup.Get());
    Vec2 p = scrollContent->anchoredPosition();
    // For chapter 8 in 3 columns the row is (8 - 2) / 3 = 2, and a row height of 200 puts the
    // content at y 400. Ids 1 and 2 both give row 0.
    scrollContent->SetAnchoredPosition({p.x, GridRowHeight(gridLayoutGroup.Get()) * row});
}

void ChapterListController::MeasureVisibleRows() {
    if (!scrollContent) return;
    ScrollMetrics m = ScrollMetrics::Of(scrollRect.Get(), scrollContent.Get());
    rows = VisibleRows::Of(m, 0, GridRowHeight(gridLayoutGroup.Get()));
}

void ChapterListController::UpdateLiveWindow() {
    Weak<ChapterListController> self(this);
    // The fill callback runs inside Update, so it can use this directly; the click listener stays
    // with the cell afterwards and therefore holds a weak reference.
    grid.Update(rows, GridColumns(gridLayoutGroup.Get()), chapterElementPrefab,
                [this, self](ChapterElement& cell, int i) {
                    cell.SetChapterListInfo(*chapterInfos[i]);
                    cell.RegisterClickListener([self](const ChapterInfo& chapter) {
                        if (self) self->OnCellClicked(chapter);
                    });
                });
}

void ChapterListController::OnValueChanged(Vec2) {
    // Measured anew from the content, as the passed position is not used. The grid's Update
    // returns at once while the same rows stay in view.
    MeasureVisibleRows();
    UpdateLiveWindow();
}

void ChapterListController::OnCellClicked(const ChapterInfo& chapter) {
    if (!chapter.IsLocked()) {
        SceneNavigator::GotoLevelList(true, chapter.startLevel);
        return;
    }
    PlatformUtils::showToastAndroid(kLockedToast);
}

void ChapterListController::OnBackClicked() {
    SceneNavigator::GoBack();
}

void ChapterListController::OnInkButtonClicked() {
    ShopDialog::ShowDialog(true);
}

void ChapterListController::ShowWelcomDialog() {
    Reg& reg = Reg::Get();
    if (reg.mIsLogin) return;
    // Set before the checks that follow, so an offer skipped by them is not tried again while the
    // flag stands.
    reg.mIsLogin = true;
    if (UserStrategy::IsFirstLaunch() || PlatformUtils::getLoginRewardStar() <= 0) return;
    if (!DialogUtil::IsAvailable(WelcomeBackDialog::kName)) {
        // Without its dialog the offer would be a loading panel leading nowhere.
        Log::Warning("ChapterList: no WelcomeBackDialog; the welcome offer is skipped");
        return;
    }
    LoadingDialog::ShowDialog(1 + Random::value(), [] { WelcomeBackDialog::ShowDialog(); });
}

}  // namespace bm
