#pragma once
// The page of the scene "LevelList": the levels of one chapter as a scrolling grid whose visible
// rows hold cells taken from a pool, a header that stays on top, and the next-chapter button.

#include <string>

#include "engine/core/object.h"
#include "screens/level_element.h"
#include "screens/level_list_page.h"

namespace bm {

class Button;

class LevelListController : public LevelListPage<LevelElement, LevelElementContainer> {
public:
    Weak<Text> normalChapterText;
    std::string comingSoonPrefab;
    Weak<Button> nextChapterButton;
    Weak<Text> nextChapterText;
    Weak<RectTransform> chapterTitle;
    Weak<RectTransform> progressGroup;
    Weak<GameObject> starProgress;
    Weak<GameObject> levelProgress;
    Weak<RectTransform> chapterTitleBg;

    void Fields(FieldReader& f) override;
    void Start() override;

protected:
    void MeasureVisibleRows() override;

private:
    void ScrollToLevel(int level);
    void PlaceHeader(const ScrollMetrics& m);
    void RaiseHeader();
};

}  // namespace bm
