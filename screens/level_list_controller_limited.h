#pragma once
// The limited level list: every level after the tutorial in one long grid of small cells that
// come from a pool as their rows scroll into view, with a coming-soon button below the grid.
// A scene named "LevelList" may hold it in place of the chapter-based level list.

#include "engine/core/object.h"
#include "screens/level_element_small.h"
#include "screens/level_list_page.h"

namespace bm {

class Button;

class LevelListControllerLimited
    : public LevelListPage<LevelElementSmall, LevelElementContainerSmall> {
public:
    Weak<Button> comingSoonButton;
    Weak<Text> comingSoonText;
    Weak<Text> timeLeft;

    void Fields(FieldReader& f) override;
    void Start() override;

    // The coming-soon button grown to its large form.
    void UpdateComingSoonButton();
    // Rebuilds the whole page from the levels available now.
    void UpdateDataOnTimeEnd();

protected:
    void MeasureVisibleRows() override;

private:
    void PageStart();
    void ScrollToTarget(int target);

    Weak<RectTransform> comingSoonRect;
};

}  // namespace bm
