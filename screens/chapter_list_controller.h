#pragma once
// The page of the scene "ChapterList": every chapter after the tutorial as a scrolling grid of
// chapter cells taken from a pool as their rows come into view, then a coming-soon cell. A tap
// on an open chapter opens its level list; on a locked one it tells what the lock asks for.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/navigation/base_page_controller.h"
#include "screens/cell_grid.h"
#include "screens/chapter_element.h"

namespace bm {

class ChapterInfo;
class GridLayoutGroup;
class RectTransform;
class ScrollRect;

class ChapterListController : public BasePageController {
public:
    static constexpr const char* kLockedToast = "Please pass all levels of the last chapter";

    Weak<RectTransform> scrollContent;
    std::string containerPrefab;
    std::string chapterElementPrefab;
    std::string comingSoonPrefab;
    Weak<ScrollRect> scrollRect;
    Weak<GridLayoutGroup> gridLayoutGroup;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    void OnValueChanged(Vec2 position);
    void OnCellClicked(const ChapterInfo& chapter);
    void OnBackClicked();
    void OnInkButtonClicked();
    // The login welcome offer, at most once a process.
    void ShowWelcomDialog();

    const std::vector<const ChapterInfo*>& Chapters() const { return chapterInfos; }
    const std::vector<Weak<ChapterElementContainer>>& Containers() const { return grid.Slots(); }
    int MinCellIndex() const { return grid.MinCellIndex(); }
    int MaxCellIndex() const { return grid.MaxCellIndex(); }

private:
    void ScrollToCurrentChapter();
    void MeasureVisibleRows();
    void UpdateLiveWindow();

    std::vector<const ChapterInfo*> chapterInfos;
    CellGrid<ChapterElement, ChapterElementContainer> grid;
    VisibleRows rows;
};

}  // namespace bm
