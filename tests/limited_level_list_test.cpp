// The limited level list, in a "LevelList" scene that holds it (tests/assets/Scenes/
// LevelListLimited.json over the game's assets): every level after the tutorial in small cells,
// locked cells without number or stars, the coming-soon button at the end, and the rebuild.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "screens/level_element_small.h"
#include "screens/level_list_controller_limited.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Runs the limited level list page as the scene "LevelList", in an asset folder built for each
// test. SetUp links the game's assets into a scratch root and swaps in that one scene. A test then
// starts the chapters, stores the player's progress where it matters, and loads the page, which
// takes its opening place from SceneNavigator::mTargetLevel. Cells() reads the cells held by
// slots, while LiveCells() counts those in the whole scene, so the gap between the two is the
// pool.
class LimitedLevelListTest : public ChapterScenesFixture {
protected:
    void SetUp() override {
        ChapterScenesFixture::SetUp();
        // The game's assets, with the limited page as the scene "LevelList".
        fs::path game = SourceDir() / "assets";
        fs::path root = TempDir() / "assets";
        fs::create_directories(root / "Scenes");
        // "Scenes" is not linked as a whole because one of its files has to differ: it is a real
        // folder here and its files are linked one by one below.
        for (const auto& entry : fs::directory_iterator(game))
            if (entry.path().filename() != "Scenes")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        // LevelList.json is left out so that its name stays free; creating a link over an existing
        // name throws.
        for (const auto& entry : fs::directory_iterator(game / "Scenes"))
            if (entry.path().filename() != "LevelList.json")
                fs::create_symlink(entry.path(), root / "Scenes" / entry.path().filename());
        fs::create_symlink(SourceDir() / "tests/assets/Scenes/LevelListLimited.json",
                           root / "Scenes/LevelList.json");
        UseAssets(root);
    }

    // The target is a level order, not a display number, and must be set before the scene loads.
    // EXPECT is used because gtest's ASSERT macros cannot return from a function with a result.
    LevelListControllerLimited* Open(int target) {
        SceneNavigator::mTargetLevel = target;
        EXPECT_TRUE(LoadScene("LevelList"));
        Steps(5);
        return GameObject::Find("Canvas")->GetComponent<LevelListControllerLimited>();
    }
    // Empty slots are skipped, so the result can be shorter than Containers(), which has a slot
    // for every level.
    static std::vector<LevelElementSmall*> Cells(LevelListControllerLimited* list) {
        std::vector<LevelElementSmall*> cells;
        for (auto& slot : list->Containers())
            if (slot && slot->Element()) cells.push_back(slot->Element());
        return cells;
    }
    // Every small cell alive in the scene, in slots or not.
    static size_t LiveCells() {
        // Counting from the scene's roots also finds cells that hang outside the grid, which
        // Cells() cannot see.
        size_t n = 0;
        for (GameObject* root : World::Get().roots())
            n += root->GetComponentsInChildren<LevelElementSmall>(true).size();
        return n;
    }
};

TEST_F(LimitedLevelListTest, EveryLevelAfterTheTutorialWithLockedCellsBare) {
    StartChapters();
    GameRecord::SetMaxPassedLevel(7);  // display levels 1 and 2 passed, 3 open
    GiveStars(6, {3, 2});
    GameRecord::UpdateStarInfo(12, 3);  // stars stored for a level still locked
    LevelListControllerLimited* list = Open(6);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Containers().size(), 20u);
    auto cells = Cells(list);
    // Nine cells are orders 6 to 14: open and locked ones, with order 12 and its stored stars
    // among them.
    ASSERT_GE(cells.size(), 9u);
    EXPECT_EQ(cells.front()->Info().Level, 6) << "the first cell follows the tutorial";
    for (LevelElementSmall* cell : cells) {
        int order = cell->Info().Level;
        SCOPED_TRACE(order);
        // Order 7 is the last one passed, so order 8 is open and locking begins at 9.
        bool locked = order > 8;
        EXPECT_EQ(cell->lockedImage->activeSelf(), locked);
        EXPECT_EQ(cell->levelText->gameObject()->activeSelf(), !locked);
        // The tutorial takes the first five orders, so order 8 reads "3". A locked cell's text is
        // set too, though its label is hidden.
        EXPECT_EQ(cell->levelText->text, std::to_string(order - 5));
        // Two stars fill images 0 and 1 and leave image 2 empty; a locked level shows none,
        // whatever is stored.
        int stars = locked ? 0 : GameRecord::GetLevelStar(order);
        const UiImage* images[] = {cell->star1.Get(), cell->star2.Get(), cell->star3.Get()};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(images[k]->sprite,
                      stars > k ? "Images/ic_star_fill" : "Images/ic_star_empty");
    }
    EXPECT_EQ(list->titleText->text, "Chapter 1");
}

TEST_F(LimitedLevelListTest, ATapStartsAnOpenLevelAndNotALockedOne) {
    StartChapters();
    GameRecord::SetMaxPassedLevel(6);
    LevelListControllerLimited* list = Open(6);
    auto cells = Cells(list);
    ASSERT_GE(cells.size(), 3u);
    TapOn(cells[2]->gameObject());  // order 8, locked
    Steps(5);
    EXPECT_EQ(Scene(), "LevelList");
    TapOn(cells[1]->gameObject());  // order 7, open: real id 2
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "Level2");
}

TEST_F(LimitedLevelListTest, TheComingSoonButtonStandsAHundredAboveTheEndOfTheList) {
    StartChapters();
    LevelListControllerLimited* list = Open(6);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->comingSoonButton->gameObject()->activeSelf());
    RectTransform* content = list->scrollContent.Get();
    float viewport = list->scrollRect->viewport->size().y;
    float end = content->size().y - viewport;
    ASSERT_GT(end, 0);
    auto* button = RectTransform::Of(list->comingSoonButton->gameObject());
    // The argument of OnValueChanged is the same each time, so the button's place must come from
    // the content's offset: 100 - end at the top, exactly 100 at the very end.
    for (float offset : {0.0f, end / 2, end}) {
        SCOPED_TRACE(offset);
        content->SetAnchoredPosition({0, offset});
        list->OnValueChanged({0, 0});
        EXPECT_FLOAT_EQ(button->anchoredPosition().y, 100 - (end - offset));
    }
    list->UpdateComingSoonButton();
    EXPECT_FLOAT_EQ(button->sizeDelta().y, 176);
    EXPECT_EQ(list->comingSoonText->fontSize, 72);
}

TEST_F(LimitedLevelListTest, TheListOpensAtTheTargetsRowInTheWholeList) {
    StartChapters();
    for (int target : {3, 6, 8, 12, 19, 24}) {
        SCOPED_TRACE(target);
        SceneNavigator::mTargetLevel = target;
        ASSERT_TRUE(LoadScene("LevelList"));
        Step();
        auto* list = GameObject::Find("Canvas")->GetComponent<LevelListControllerLimited>();
        // Rows hold three cells: target 3 is in the tutorial and clamps to row 0, 8 gives 2 / 3 =
        // 0, 12 gives row 2 and 24 row 6. Near the end the list cannot scroll that far, hence the
        // min below.
        int row = std::max(0, target - 6) / 3;
        float h = GridRowHeight(list->gridLayoutGroup.Get());
        float end = list->scrollContent->size().y - list->scrollRect->viewport->size().y;
        EXPECT_NEAR(list->scrollContent->anchoredPosition().y, std::min(h * row, end), 0.5f);
    }
}

TEST_F(LimitedLevelListTest, TheRebuildHoldsOneSlotPerLevelAndLeavesNoCellBehind) {
    StartChapters();
    // Order 25 is the last of the 20 levels, so none is locked here.
    GameRecord::SetMaxPassedLevel(25);
    LevelListControllerLimited* list = Open(6);
    ASSERT_NE(list, nullptr);
    // At the end the window reaches past the last level: a cell waits in the pool.
    RectTransform* content = list->scrollContent.Get();
    content->SetAnchoredPosition({0, content->size().y - list->scrollRect->viewport->size().y});
    list->OnValueChanged({0, 0});
    size_t live = Cells(list).size();
    // Without a waiting cell the final count would say nothing about whether the rebuild clears
    // the pool.
    ASSERT_GT(LiveCells(), live) << "some cells wait in the pool";
    list->UpdateDataOnTimeEnd();
    Steps(5);
    EXPECT_EQ(list->Containers().size(), 20u);
    auto* grid = list->gridLayoutGroup.Get();
    // The grid's children are counted as well as the slots, so old slot objects left beside the
    // new ones would show as more than 20.
    EXPECT_EQ(grid->transform().children().size(), 20u);
    auto cells = Cells(list);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->Info().Level, 6);
    EXPECT_EQ(LiveCells(), cells.size()) << "no cell is left outside the grid";
    EXPECT_TRUE(list->comingSoonButton->gameObject()->activeSelf());
}

TEST_F(LimitedLevelListTest, TheBackKeyGoesToTheChapterList) {
    StartChapters();
    ASSERT_NE(Open(11), nullptr);
    PressBack();
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "ChapterList");
}

}  // namespace
}  // namespace bm
