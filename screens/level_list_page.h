#pragma once
// What the chapter-based level list and the limited level list share: the grid of the levels
// listed, whose cells are filled from the list and start their level when tapped, the chapter
// of the navigator's target level, the end of the page start, and the page's buttons.

#include <string>
#include <vector>

#include "data/chapter_info.h"
#include "data/level_cell_info.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/navigation/base_page_controller.h"
#include "framework/navigation/scene_navigator.h"
#include "rewards/shop_dialog.h"
#include "screens/cell_grid.h"
#include "screens/list_page_common.h"

namespace bm {

template <class Cell, class Slot>
class LevelListPage : public BasePageController {
public:
    Weak<Text> titleText;
    Weak<RectTransform> scrollContent;
    std::string containerPrefab;
    std::string levelElementPrefab;
    Weak<ScrollRect> scrollRect;
    Weak<GridLayoutGroup> gridLayoutGroup;

    void OnDestroy() override {
        if (scrollRect) scrollRect->onValueChanged.RemoveAllListeners();
    }

    void OnValueChanged(Vec2) {
        MeasureVisibleRows();
        UpdateLiveWindow();
    }
    void OnCellClicked(LevelCellInfo info) { ListPage::OpenLevel(info); }
    void OnNextChapterClicked() {
        ListPage::NextChapter(isTutorial, chapterInfo, startLevel, levelCnt);
    }
    void OnBackClicked() { SceneNavigator::GoBack(); }
    void OnInkButtonClicked() { ShopDialog::ShowDialog(true); }

    const std::vector<Weak<Slot>>& Containers() const { return grid.Slots(); }
    int MinCellIndex() const { return grid.MinCellIndex(); }
    int MaxCellIndex() const { return grid.MaxCellIndex(); }
    int StartLevel() const { return startLevel; }
    int LevelCount() const { return levelCnt; }

protected:
    void SharedFields(FieldReader& f) {
        f("titleText", titleText)("scrollContent", scrollContent);
        f("containerPrefab", containerPrefab)("levelElementPrefab", levelElementPrefab);
        f("scrollRect", scrollRect)("gridLayoutGroup", gridLayoutGroup);
    }

    // Places the header parts that follow the scroll and measures the rows in view.
    virtual void MeasureVisibleRows() = 0;

    // The chapter of the target level with its place in the play list; false without one.
    bool TakeChapter(int target) {
        chapterInfo = ListPage::ChapterOfTarget(target);
        if (!chapterInfo) {
            Log::Error("LevelList: no chapter to show");
            return false;
        }
        isTutorial = chapterInfo->IsTutorial();
        levelCnt = chapterInfo->LevelCount();
        startLevel = chapterInfo->startLevel;
        if (titleText) titleText->text = chapterInfo->Name();
        return true;
    }

    // One slot per level listed; false when the slot template is broken.
    bool AddSlots() {
        Transform* parent = scrollContent ? &scrollContent->transform() : &this->transform();
        for (size_t i = 0; i < levelInfos.size(); ++i)
            if (!grid.AddSlot(containerPrefab, parent)) return false;
        return true;
    }

    // The rows measured with the grid's top padding taken off.
    void MeasureRows(const ScrollMetrics& m) {
        float p = gridLayoutGroup ? gridLayoutGroup->padding.top : 0;
        rows = VisibleRows::Of(m, p, GridRowHeight(gridLayoutGroup.Get()));
    }

    // The first layout a moment after the start, the slide-in and the notification launches.
    void FinishStart() {
        ListPage::ScheduleFirstLayout(this, [this] {
            MeasureVisibleRows();
            UpdateLiveWindow();
        });
        ListPage::SlideIn();
        ListPage::HandleNotificationLaunch();
    }

    void UpdateLiveWindow() {
        Weak<LevelListPage> self(this);
        grid.Update(rows, GridColumns(gridLayoutGroup.Get()), levelElementPrefab,
                    [this, self](Cell& cell, int i) {
                        cell.SetLevelListInfo(levelInfos[i]);
                        cell.RegisterClickListener([self](LevelCellInfo info) {
                            if (self) self->OnCellClicked(info);
                        });
                    });
    }

    std::vector<LevelCellInfo> levelInfos;
    CellGrid<Cell, Slot> grid;
    VisibleRows rows;
    int startLevel = 1;
    int levelCnt = 10;
    bool isTutorial = false;
    const ChapterInfo* chapterInfo = nullptr;
};

}  // namespace bm
