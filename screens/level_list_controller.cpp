/*
 * Builds the page of one chapter and keeps its header in view while the grid scrolls. Start takes
 * the chapter from the navigator's target level, copies that chapter's levels, adds a slot for
 * each and scrolls to the target's row. Cells come later: the layout scheduled by FinishStart
 * calls MeasureVisibleRows and then fills the rows in view, and OnValueChanged repeats both steps
 * on scrolling. One ScrollMetrics serves the header positions and the row measure, so the two
 * agree.
 */
#include "screens/level_list_controller.h"

#include <algorithm>

#include "data/game_record.h"
#include "data/screenshot_size.h"
#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/localization/localized_text.h"
#include "level/star_progress_setter.h"
#include "screens/level_element.h"

namespace bm {

void LevelListController::Fields(FieldReader& f) {
    SharedFields(f);
    f("normalChapterText", normalChapterText)("comingSoonPrefab", comingSoonPrefab);
    f("nextChapterButton", nextChapterButton)("nextChapterText", nextChapterText);
    f("chapterTitle", chapterTitle)("progressGroup", progressGroup);
    f("starProgress", starProgress)("levelProgress", levelProgress);
    f("chapterTitleBg", chapterTitleBg);
}

void LevelListController::Start() {
    int target = SceneNavigator::mTargetLevel;
    // Fills chapterInfo, startLevel, levelCnt and isTutorial, which the rest of Start reads.
    // Without a chapter the page stops here, with no slots and no first layout scheduled.
    if (!TakeChapter(target)) return;
    const auto& all = GameRecord::GetLevelInfos();
    levelInfos.clear();
    // Levels count from 1 and the vector from 0: startLevel 21 with 10 levels copies indexes 20 to
    // 29. The size test cuts a chapter that runs past the end of the list.
    for (int i = startLevel - 1; i < startLevel - 1 + levelCnt && i < static_cast<int>(all.size());
         ++i)
        if (i >= 0) levelInfos.push_back(all[i]);

    if (normalChapterText) normalChapterText->text = chapterInfo->Name();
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
        // For a cell 512 wide on a screen of 1000 by 2000, the height is (512 - 112) * 2 + 210 =
        // 1010. Set before the scroll below, which measures its rows from this grid.
        gridLayoutGroup->cellSize = {w, (w - 112) * ratio + 210};
    }
    if (!AddSlots()) return;
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    // The chapter holding the final level has nothing after it, so it gets the coming-soon prefab
    // and loses the next-chapter button.
    bool last = chapterInfo->GetLastLevel() == GameRecord::MaxLevelCount();
    if (last && !comingSoonPrefab.empty()) Templates::Instantiate(comingSoonPrefab, parent);
    // Has to follow the slots and the prefab, since a child added later would come after the
    // header and be drawn over it.
    RaiseHeader();
    if (nextChapterButton) nextChapterButton->gameObject()->SetActive(!last);
    // Three stars a level make the full bar: 30 for a chapter of 10 levels.
    if (starProgress)
        if (auto* bar = starProgress->GetComponent<StarProgressSetter>())
            bar->UpdateProgressInfo(true, chapterInfo->Star(), chapterInfo->LevelCount() * 3);
    if (levelProgress)
        if (auto* bar = levelProgress->GetComponent<StarProgressSetter>())
            bar->UpdateProgressInfo(false, chapterInfo->GetPassLevelOfThisChapter(),
                                    chapterInfo->LevelCount());
    if (isTutorial && gridLayoutGroup) gridLayoutGroup->padding.top = 200;
    // Brings the layout up to date with the new slots and padding before the content is moved.
    Canvas::ForceUpdateCanvases();
    ScrollToLevel(target);
    FinishStart();
}

// With startLevel 21, levels 25 and 26 both give 2 by integer division, so either one moves the
// content by two row heights.
void LevelListController::ScrollToLevel(int level) {
    if (!scrollContent) return;
    Vec2 p = scrollContent->anchoredPosition();
    // Two cells a row, whatever the grid's column count.
    scrollContent->SetAnchoredPosition(
        {p.x, GridRowHeight(gridLayoutGroup.Get()) * ((level - startLevel) / 2)});
}

void LevelListController::MeasureVisibleRows() {
    if (!scrollContent) return;
    ScrollMetrics m = ScrollMetrics::Of(scrollRect.Get(), scrollContent.Get());
    PlaceHeader(m);
    MeasureRows(m);
}

void LevelListController::PlaceHeader(const ScrollMetrics& m) {
    float offset = m.offset;
    // At the very end of the scroll the bracket is 0 and the button sits at 70. With content 3000,
    // view 1000 and offset 1500 it is 500 short of the end, so y is -430.
    if (nextChapterButton)
        if (auto* r = RectTransform::Of(nextChapterButton->gameObject()))
            r->SetAnchoredPosition({0, 70 - (m.contentHeight - m.viewportHeight - offset)});
    // The header lives in the content, which moves up by the offset as the list scrolls: it
    // goes down by as much to stay at the top of the view.
    if (chapterTitle)
        chapterTitle->SetAnchoredPosition({0, -offset - 0.5f * chapterTitle->size().y - 12});
    // Takes the title's whole height, where the title itself takes half: at offset 300 with a
    // title 100 high, the title goes to -362 and this group to -422.
    if (progressGroup && chapterTitle)
        progressGroup->SetAnchoredPosition({0, -offset - chapterTitle->size().y - 22});
    if (chapterTitleBg)
        chapterTitleBg->SetAnchoredPosition({0, -offset - 0.5f * chapterTitleBg->size().y - 22});
}

void LevelListController::RaiseHeader() {
    // Drawn after the cells, which pass under it.
    for (RectTransform* part : {chapterTitleBg.Get(), chapterTitle.Get(), progressGroup.Get()})
        if (part) part->transform().SetAsLastSibling();
}

}  // namespace bm
