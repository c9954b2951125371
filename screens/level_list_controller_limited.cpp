/*
 * Runs the list page over all available levels and can rebuild it while it is open. Start and
 * UpdateDataOnTimeEnd both go through PageStart, which reloads the levels, adds their slots,
 * scrolls to the target and schedules the first layout. Scrolling then reaches MeasureVisibleRows,
 * which moves the coming-soon button along with the end of the content and measures the rows to
 * fill.
 */
#include "screens/level_list_controller_limited.h"

#include <algorithm>
#include <vector>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/navigation/scene_navigator.h"

namespace bm {

void LevelListControllerLimited::Fields(FieldReader& f) {
    SharedFields(f);
    f("comingSoonButton", comingSoonButton)("comingSoonText", comingSoonText);
    f("timeLeft", timeLeft);
}

void LevelListControllerLimited::Start() {
    PageStart();
}

void LevelListControllerLimited::PageStart() {
    // Replaces the whole list, so a second run does not append to the first; AddSlots below makes
    // one slot per entry.
    levelInfos = GameRecord::getAvailableLevelsInfos();
    int target = SceneNavigator::mTargetLevel;
    if (!TakeChapter(target)) return;
    // Looked up once here because MeasureVisibleRows needs it on every scroll; it stays null
    // without a button, and its users test for that.
    comingSoonRect = comingSoonButton ? RectTransform::Of(comingSoonButton->gameObject()) : nullptr;
    if (!AddSlots()) return;
    if (comingSoonButton) comingSoonButton->gameObject()->SetActive(true);
    if (isTutorial && gridLayoutGroup) gridLayoutGroup->padding.top = 200;
    Canvas::ForceUpdateCanvases();
    ScrollToTarget(target);
    FinishStart();
}

void LevelListControllerLimited::ScrollToTarget(int target) {
    if (!scrollContent) return;
    // The target's row in the whole list, which begins after the tutorial; within the first
    // listed chapter this is (target - startLevel) / columns.
    int first = levelInfos.empty() ? startLevel : levelInfos.front().Level;
    // In a list that begins at level 11 with 3 columns, target 18 gives 7 / 3 = row 2. A target
    // before the list counts as row 0.
    int row = std::max(0, target - first) / GridColumns(gridLayoutGroup.Get());
    Vec2 p = scrollContent->anchoredPosition();
    scrollContent->SetAnchoredPosition({p.x, GridRowHeight(gridLayoutGroup.Get()) * row});
}

void LevelListControllerLimited::MeasureVisibleRows() {
    if (!scrollContent) return;
    ScrollMetrics m = ScrollMetrics::Of(scrollRect.Get(), scrollContent.Get());
    // Rests at 100 when the list is scrolled to its end, and lies lower by whatever distance is
    // left to scroll.
    if (comingSoonRect)
        comingSoonRect->SetAnchoredPosition(
            {0, 100 - (m.contentHeight - m.viewportHeight - m.offset)});
    MeasureRows(m);
}

void LevelListControllerLimited::UpdateComingSoonButton() {
    if (comingSoonRect) comingSoonRect->SetSizeDelta({comingSoonRect->sizeDelta().x, 176});
    if (comingSoonText) {
        comingSoonText->fontSize = 72;
        if (auto* r = RectTransform::Of(comingSoonText->gameObject()))
            r->SetAnchoredPosition({r->anchoredPosition().x, 0});
    }
}

void LevelListControllerLimited::UpdateDataOnTimeEnd() {
    if (gridLayoutGroup) {
        // Walks a copy, so destroying a child cannot change the list under the loop.
        std::vector<Transform*> children = gridLayoutGroup->transform().children();
        for (Transform* child : children) World::Get().Destroy(child->gameObject());
    }
    // The pooled cells hang outside the grid; left alone they would never be used again.
    grid.DestroyAll();
    // Comes after the old slots are gone, since AddSlots adds a full set without looking for
    // existing ones.
    PageStart();
}

}  // namespace bm
