/*
 * Turns the measurements of a scroll view and its grid layout into the row range, row height and
 * column count from which a list works out its live window.
 */
#include "screens/cell_grid.h"

#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"

namespace bm {

ScrollMetrics ScrollMetrics::Of(const ScrollRect* scrollRect, const RectTransform* content) {
    ScrollMetrics m;
    if (!content) return m;
    const RectTransform* viewport =
        scrollRect && scrollRect->viewport ? scrollRect->viewport.Get() : nullptr;
    m.viewportHeight = viewport ? viewport->size().y : 0;
    m.offset = content->anchoredPosition().y;
    m.contentHeight = content->size().y;
    return m;
}

float GridRowHeight(const GridLayoutGroup* grid) {
    if (!grid) return 1;
    return grid->cellSize.y + grid->spacing.y;
}

int GridColumns(const GridLayoutGroup* grid) {
    // At least 1, since the column count is also used as a divisor.
    return grid ? std::max(1, grid->constraintCount) : 1;
}

VisibleRows VisibleRows::Of(const ScrollMetrics& m, float topPadding, float rowHeight) {
    // Offset 250, viewport 800, no padding and row height 200 give rows 1 to 5: max is 1050 / 200
    // + 1 = 6, exclusive. rowHeight must not be 0.
    return {static_cast<int>((m.offset - topPadding) / rowHeight),
            static_cast<int>((m.viewportHeight + m.offset - topPadding) / rowHeight) + 1};
}

}  // namespace bm
