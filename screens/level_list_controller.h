#pragma once
// The page of the scene "LevelList": the levels of one chapter as a scrolling grid whose visible
// rows hold cells taken from a pool, a header that stays on top, and the next-chapter button.

#include <string>
#include <vector>

#include "data/level_cell_info.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/navigation/base_page_controller.h"

namespace bm {

class Button;
class ChapterInfo;
class GridLayoutGroup;
class LevelElement;
class LevelElementContainer;
class RectTransform;
class ScrollRect;
class Text;

class LevelListController : public BasePageController {
public:
    Weak<Text> titleText;
    Weak<Text> normalChapterText;
    Weak<RectTransform> scrollContent;
    std::string containerPrefab;
    std::string levelElementPrefab;
    std::string comingSoonPrefab;
    Weak<ScrollRect> scrollRect;
    Weak<GridLayoutGroup> gridLayoutGroup;
    Weak<Button> nextChapterButton;
    Weak<Text> nextChapterText;
    Weak<RectTransform> chapterTitle;
    Weak<RectTransform> progressGroup;
    Weak<GameObject> starProgress;
    Weak<GameObject> levelProgress;
    Weak<RectTransform> chapterTitleBg;

    void Fields(FieldReader& f) override;
    void Start() override;

    void OnValueChanged(Vec2 position);
    void OnCellClicked(LevelCellInfo info);
    void OnNextChapterClicked();
    void OnBackClicked();
    void OnInkButtonClicked();

    const std::vector<Weak<LevelElementContainer>>& Containers() const { return cellContainers; }
    int StartLevel() const { return startLevel; }
    int LevelCount() const { return levelCnt; }
    int minCellIndex = 0;
    int maxCellIndex = 0;

private:
    float RowHeight() const;
    int Columns() const;
    void MeasureVisibleRows();
    void UpdateLiveWindow();
    void Recycle(int index);
    LevelElement* TakeCell(int index);
    void ScrollToLevel(int level);
    void PlaceHeader(float offset, float viewportHeight, float contentHeight);
    void SlideIn();
    void HandleNotificationLaunch();

    std::vector<LevelCellInfo> levelInfos;
    std::vector<Weak<LevelElementContainer>> cellContainers;
    std::vector<Weak<LevelElement>> cellReusePool;
    int minRowIndex = 0;
    int maxRowIndex = 0;
    int startLevel = 1;
    int levelCnt = 10;
    bool isTutorial = false;
    const ChapterInfo* chapterInfo = nullptr;
};

}  // namespace bm
