// The level list scene: cells with locks and stars, the win screenshot decoded by its content,
// the chapter shown for any target level, and a tap that starts an unlocked level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <set>

#include "data/game_record.h"
#include "data/image_util.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/localization/language_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/level_image_cache.h"
#include "level/star_progress_setter.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

// Progress is written to the static GameRecord before the scene is opened, and the tests then read
// the cells through the controller on the Canvas. Pointers to controllers and cells belong to the
// scene that was open when they were fetched.
class LevelListTest : public ChapterScenesFixture {
protected:
    // The target level reaches the scene through a static of SceneNavigator, so it is set before
    // the load. The five steps let the scene build its cells before the controller is handed out.
    // A second Open gives a new controller, and the pointer from the first must not be used after
    // it.
    LevelListController* Open(int target) {
        SceneNavigator::mTargetLevel = target;
        EXPECT_TRUE(LoadScene("LevelList"));
        Steps(5);
        return GameObject::Find("Canvas")->GetComponent<LevelListController>();
    }
    // Slots outside the view hold no element and are passed over, so the result is the visible
    // window in level order: front() is its first level and back() its last. Call it again after a
    // scroll, because the slots then hold different cells.
    static std::vector<LevelElement*> Cells(LevelListController* list) {
        std::vector<LevelElement*> cells;
        for (auto& slot : list->Containers())
            if (slot && slot->Element()) cells.push_back(slot->Element());
        return cells;
    }
};

TEST_F(LevelListTest, CellsShowLocksPastTheNextLevelAndTheStarsOfPassedLevels) {
    StartGame();
    GameRecord::SetMaxPassedLevel(8);  // display levels 1 to 3 of chapter 1 passed
    // The stars add up to 2 + 3 + 1 = 6, the number the header must reach further down.
    GameRecord::UpdateStarInfo(6, 2);
    GameRecord::UpdateStarInfo(7, 3);
    GameRecord::UpdateStarInfo(8, 1);
    LevelListController* list = Open(6);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->StartLevel(), 6);
    // A slot exists for each of the chapter's 20 levels, orders 6 to 25, even where no cell fills
    // it.
    EXPECT_EQ(list->Containers().size(), 20u);
    auto cells = Cells(list);
    ASSERT_GE(cells.size(), 4u);
    EXPECT_LT(cells.size(), 20u);  // only the rows in view hold cells
    for (LevelElement* cell : cells) {
        int order = cell->Info().Level;
        SCOPED_TRACE(order);
        // The label counts from the chapter's first level: five tutorial levels come before it, so
        // order 6 reads "1" and order 9 reads "4".
        EXPECT_EQ(cell->levelText->text, std::to_string(order - 5));
        // With 8 as the highest passed order, 9 is the next level and stays open; the locks begin
        // at 10.
        EXPECT_EQ(cell->lockedImage->activeSelf(), order > 9);
        int stars = order <= 8 ? GameRecord::GetLevelStar(order) : 0;
        const UiImage* images[] = {cell->star1.Get(), cell->star2.Get(), cell->star3.Get()};
        // Star k is filled when the level has more than k stars, so order 6 with 2 stars fills the
        // first two and leaves the third empty.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(images[k]->sprite,
                      stars > k ? "Images/ic_star_fill" : "Images/ic_star_empty");
    }
    // The header's bars count up to the chapter's stars and passed levels.
    StepsFor(1.5f);
    EXPECT_EQ(list->starProgress->GetComponent<StarProgressSetter>()->CurrentProgress(), 6);
    EXPECT_EQ(list->levelProgress->GetComponent<StarProgressSetter>()->CurrentProgress(), 3);
    // The full count is 3 stars for each of the 20 levels, which makes 60.
    EXPECT_EQ(list->starProgress->FindChild("Text")->GetComponent<Text>()->text, "6/60");
}

TEST_F(LevelListTest, ALockedCellStartsNothingAndAnOpenOneStartsItsLevel) {
    StartGame();
    GameRecord::SetMaxPassedLevel(6);  // display level 1 passed, 2 open, 3 and on locked
    LevelListController* list = Open(6);
    ASSERT_NE(list, nullptr);
    auto cells = Cells(list);
    // Order 6 is passed and 7 is the next one, so the first order above 7 is the first locked
    // cell.
    auto locked = std::find_if(cells.begin(), cells.end(),
                               [](LevelElement* c) { return c->Info().Level > 7; });
    ASSERT_NE(locked, cells.end()) << "a locked cell is in view";
    EXPECT_TRUE((*locked)->lockedImage->activeSelf());
    (*locked)->OnButtonClicked();
    // Gives a wrongly started load the time to happen before the scene name is read.
    Steps(2);
    EXPECT_EQ(World::Get().activeSceneName(), "LevelList");
    // The front cell is order 6, which is display level 1, so a tap on it leads to the scene
    // "Level1".
    cells.front()->OnButtonClicked();
    StepsFor(1);
    EXPECT_EQ(World::Get().activeSceneName(), "Level1");
}

TEST_F(LevelListTest, AWonLevelShowsItsScreenshotDecodedByContent) {
    StartGame();
    GameRecord::SetMaxPassedLevel(6);
    // JPEG bytes under the ".png" name level play gives a win screenshot.
    Image shot{54, 81, {}};
    // Three bytes for each pixel, 54 * 81 = 4374 pixels in one red. The odd size is what tells
    // this picture from another one later.
    for (int i = 0; i < 54 * 81; ++i) shot.rgb.insert(shot.rgb.end(), {230, 50, 50});
    // The file is named by the display number: 1 is order 6, the first cell of the chapter. The
    // same path is the key under which the cache is asked below.
    std::string path = ImageUtil::GetPassedScreenshotFilePath(true, 1);
    // The folder is made first, since saving the file needs it to exist.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(shot.SaveJpg(path));
    LevelListController* list = Open(6);
    auto cells = Cells(list);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0]->Info().Level, 6);
    ASSERT_TRUE(cells[0]->screenshotImage->gameObject()->activeSelf());
    ASSERT_NE(cells[0]->screenshotImage->texture, nullptr);
    // A width of 54 shows that the file written above was decoded as a JPEG in spite of its name.
    EXPECT_EQ(cells[0]->screenshotImage->texture->width(), 54);
    // The pointers are compared, not the pixels: the cell shows the very texture the cache holds
    // for that path.
    EXPECT_EQ(LevelImageCache::Instance().GetCachedImage(path), cells[0]->screenshotImage->texture);
    // An unplayed level shows the picture the game ships for it.
    ASSERT_TRUE(cells[1]->screenshotImage->gameObject()->activeSelf());
    // The second cell is order 7, display level 2, which gives the picture its number.
    EXPECT_EQ(cells[1]->screenshotImage->texture,
              LevelImageCache::Instance().GetCachedImage("Screenshots/2"));
}

TEST_F(LevelListTest, ATargetBeyondTheLastLevelShowsTheLastChapter) {
    StartGame();
    // The scene is opened three times in a row: once past the end, then at two tutorial levels, so
    // a chapter kept from the opening before would show up.
    for (int target : {GameRecord::MaxLevelCount() + 1, 1, 3}) {
        SCOPED_TRACE(target);
        LevelListController* list = Open(target);
        ASSERT_NE(list, nullptr);
        // The chapter lookup is asked just for levels that exist; for the one past the end the
        // last chapter is named directly.
        const ChapterInfo* expected = target > GameRecord::MaxLevelCount()
                                          ? &GameRecord::GetChapterInfos().back()
                                          : GameRecord::GetChapterByLevel(target);
        EXPECT_EQ(list->StartLevel(), expected->startLevel);
        EXPECT_EQ(list->LevelCount(), expected->LevelCount());
        EXPECT_FALSE(Cells(list).empty());
    }
}

// Follows one path through the screen: the tutorial chapter, its button to chapter 1, and then the
// last chapter, which is opened directly.
TEST_F(LevelListTest, TheTutorialHidesStarsAndItsButtonPassesItTheLastChapterEndsComingSoon) {
    StartGame();
    LevelListController* list = Open(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->gridLayoutGroup->padding.top, 200);
    EXPECT_FALSE(list->progressGroup->gameObject()->activeSelf());
    for (LevelElement* cell : Cells(list)) EXPECT_FALSE(cell->star1->gameObject()->activeSelf());
    EXPECT_EQ(GameObject::Find("ComingSoon"), nullptr);
    ASSERT_TRUE(list->nextChapterButton->gameObject()->activeSelf());
    list->OnNextChapterClicked();
    // The button marks all the tutorial levels as passed without one being played, which opens the
    // first level of chapter 1.
    EXPECT_EQ(GameRecord::MaxPassedLevel(), GameRecord::TutorialLevelCount());
    StepsFor(1);
    // The button loads the scene again, so the controller has to be looked up anew; the old
    // pointer went with the old scene.
    list = GameObject::Find("Canvas")->GetComponent<LevelListController>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->StartLevel(), GameRecord::TutorialLevelCount() + 1);
    EXPECT_EQ(GameObject::Find("ComingSoon"), nullptr) << "chapter 1 is not the last";
    EXPECT_TRUE(Cells(list).front()->star1->gameObject()->activeSelf());
    // The last chapter ends in a coming-soon cell and has no next-chapter button.
    list = Open(GameRecord::MaxLevelCount());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->StartLevel(), GameRecord::GetChapterInfos().back().startLevel);
    EXPECT_NE(GameObject::Find("ComingSoon"), nullptr);
    EXPECT_FALSE(list->nextChapterButton->gameObject()->activeSelf());
}

TEST_F(LevelListTest, TheHeaderNamesTheChapterInTheChosenLanguage) {
    StartGame();
    // The reset comes before the preference is written, so that a language chosen earlier in the
    // process does not hide "de".
    LanguageManager::ResetForTests();
    PlayerPrefs::SetString("language_option", "de");
    LevelListController* list = Open(6);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->titleText->text, "Kapitel 1");
    EXPECT_EQ(list->normalChapterText->text, "Kapitel 1");
    list = Open(1);
    ASSERT_NE(list, nullptr);
    // The tutorial has a name of its own where the other chapter shows a number.
    EXPECT_EQ(list->titleText->text, "Einführung");
    // Keeps German from reaching the tests that run after this one in the same process.
    LanguageManager::ResetForTests();
}

TEST_F(LevelListTest, ScrollingReusesTheCellsOfRowsThatLeftTheView) {
    StartGame();
    GameRecord::SetMaxPassedLevel(25);
    LevelListController* list = Open(6);
    auto before = Cells(list);
    ASSERT_FALSE(before.empty());
    // Cells are recognised by their address, so a cell that was filled anew for another level
    // still counts as the same one.
    std::set<LevelElement*> made(before.begin(), before.end());
    // A jump of more than a window: every old cell goes to the pool and comes back.
    RectTransform* content = list->scrollContent.Get();
    // A larger y moves the content up and shows later rows. This offset puts the end of the list
    // in view.
    content->SetAnchoredPosition({0, content->size().y - 1800});
    // The content was moved from code, so the scroll handler is called by hand to hand out the
    // cells anew.
    list->OnValueChanged({0, 0});
    auto after = Cells(list);
    ASSERT_FALSE(after.empty());
    size_t reused = 0;
    for (LevelElement* cell : after) {
        reused += made.count(cell);
        // MinCellIndex counts from 0 within the chapter, so adding 6 turns it into the lowest
        // order that may still hold a cell.
        EXPECT_GE(cell->Info().Level, 6 + list->MinCellIndex());
    }
    // The two windows may hold different numbers of cells. As many as both have in common must be
    // old ones; a pool that is not used would give 0 here.
    EXPECT_EQ(reused, std::min(before.size(), after.size()));
    EXPECT_GT(after.back()->Info().Level, before.back()->Info().Level);
    // The last of 20 levels starting at 6 is 6 + 19 = 25.
    EXPECT_EQ(after.back()->Info().Level, 25);
}

TEST_F(LevelListTest, TheHeaderStaysAtTheTopOfTheViewOverTheCellsWhileTheListScrolls) {
    StartGame();
    GameRecord::SetMaxPassedLevel(25);
    EnableRendering();
    LevelListController* list = Open(6);
    ASSERT_NE(list, nullptr);
    RectTransform* content = list->scrollContent.Get();
    // The heights noted next are the measure for all later offsets, so the list must still be
    // unscrolled.
    ASSERT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    auto heights = [&] {
        return std::vector<float>{list->chapterTitle->transform().position().y,
                                  list->progressGroup->transform().position().y,
                                  list->chapterTitleBg->transform().position().y};
    };
    const std::vector<float> atTop = heights();
    // The header's band left of its bars, from the top of the view down, where the first
    // column's cells pass under it.
    auto bandShows = [this] {
        auto shot = Capture();
        if (!shot) return false;
        // Colour channels run from 0 to 1 and are scaled to bytes; a difference below 8 allows for
        // blending and rounding.
        auto near = [](float v, int want) { return std::abs(v * 255 - want) < 8; };
        for (int y : {204, 450}) {
            // The points are given for a 1080 by 1920 screen and scaled to the size of the
            // capture: in a shot 540 wide, x 60 becomes 30.
            Color c = shot->Pixel(shot->width * 60 / 1080, shot->height * y / 1920);
            if (!near(c.r, 0xE6) || !near(c.g, 0xDD) || !near(c.b, 0xC4)) return false;
        }
        return true;
    };
    EXPECT_TRUE(bandShows());
    // A small shift, a longer one and the end of the list, so that cells lie under the header in
    // different positions.
    for (float offset : {130.0f, 700.0f, content->size().y - 1800}) {
        SCOPED_TRACE(offset);
        content->SetAnchoredPosition({0, offset});
        list->OnValueChanged({0, 0});
        std::vector<float> now = heights();
        // The heights were read before another step ran, so the scroll handler itself must have
        // put the header back.
        for (size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i], atTop[i], 0.5f) << i;
        // The capture needs a frame drawn with the new positions.
        Steps(1);
        EXPECT_TRUE(bandShows()) << "the cells pass under the header";
    }
}

TEST_F(LevelListTest, ANotificationLaunchOpensTheCommunityViewOncePerProcess) {
    // The launch extra has to be in place before the game starts, because the list looks for it
    // when it opens.
    StartAndroidSide(android::Mode::Desktop, "hint_video");
    StartGame();
    GameRecord::SetMaxPassedLevel(7);
    // The list is opened twice on purpose: the second opening must not bring up the sheet again.
    Open(6);
    Open(6);
    auto sheets = CallsOf("showSheet");
    ASSERT_EQ(sheets.size(), 1u);
    // The level after the highest passed one, as a local video of a lost attempt.
    EXPECT_EQ(sheets[0]["args"][0], "1");
    // Passed order 7 makes 8 the next level, and 8 - 5 = 3 is its display number.
    EXPECT_EQ(sheets[0]["args"][2], "3");
    EXPECT_EQ(sheets[0]["args"][3], "0");
    EXPECT_TRUE(Reg::Get().isFromHintNotify);
}

}  // namespace
}  // namespace bm
