// The chapter list scene: its cells with names, ranges, star totals and locks, the tutorial never
// listed, taps on open and locked chapters, a chapter opened by the stars its lock shows, the
// unlock of a chapter with coins, and the back road from a level list through the chapter list
// to the home scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/image_util.h"
#include "data/pref_keys.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "rewards/shop_dialog.h"
#include "screens/chapter_element.h"
#include "screens/chapter_list_controller.h"
#include "screens/level_element.h"
#include "screens/level_list_controller.h"
#include "screens/unlock_chapter_dialog.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

// Each test sets up progress in GameRecord, loads the scene through Open and then reads the cells
// the controller built or taps them. The order matters: StartChapters first, then passed levels,
// stars and coins, then Open, so that the cells are built from that state. Three numberings meet
// here: the order in the play list including the tutorial, the real id that names the level scene,
// and the number shown to the player, which leaves the tutorial out. Order 16, for example, is
// real id 11 and shown as level 11, in the chapter with id 4 that is shown as Chapter 3.
class ChapterListTest : public ChapterScenesFixture {
protected:
    ChapterListController* Open() {
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // cannot stand in a function that returns one; callers check the pointer instead.
        EXPECT_TRUE(LoadScene("ChapterList"));
        Steps(5);
        GameObject* canvas = GameObject::Find("Canvas");
        return canvas ? canvas->GetComponent<ChapterListController>() : nullptr;
    }
    // The live cell of the chapter with this id, or null.
    static ChapterElement* CellOf(ChapterListController* list, int id) {
        // A slot may be empty or hold no element, so both are checked before the info is read.
        for (auto& slot : list->Containers())
            if (slot && slot->Element() && slot->Element()->Info()->id == id)
                return slot->Element();
        return nullptr;
    }
    static UnlockChapterDialog* OpenUnlockDialog() {
        // Looks through the dialogs now open and picks by type, so another dialog on the stack,
        // such as the shop, is passed over.
        for (Dialog* d : Dialog::StackEntries())
            if (auto* u = dynamic_cast<UnlockChapterDialog*>(d)) return u;
        return nullptr;
    }
};

TEST_F(ChapterListTest, CellsShowNamesRangesStarsAndTheLocksOfChaptersNotYetOpen) {
    StartChapters();
    GameRecord::SetMaxPassedLevel(10);  // chapter 2 (orders 6-10) passed
    // 3 + 3 + 2 + 1 + 3 = 12 of the 15 that five levels can give, which the cell shows as 12/15.
    GiveStars(6, {3, 3, 2, 1, 3});
    GiveStars(11, {2});
    ChapterListController* list = Open();
    ASSERT_NE(list, nullptr);
    // Every chapter after the tutorial, then the coming-soon cell.
    ASSERT_EQ(list->Chapters().size(), 4u);
    EXPECT_EQ(list->Chapters().front()->id, 2);
    // The coming-soon cell is not among the containers, which is why it is looked up by name.
    EXPECT_EQ(list->Containers().size(), 4u);
    EXPECT_NE(GameObject::Find("ComingSoon"), nullptr);
    struct Row {
        int id;
        const char* name;
        const char* range;
        const char* stars;
        bool locked;
    };
    // Names and ranges leave out the tutorial: id 2 is Chapter 1, and its orders 6-10 read as 1-5.
    const Row rows[] = {
        {2, "Chapter 1", "1-5", "12/15", false},
        {3, "Chapter 2", "6-10", "2/15", false},  // after a passed chapter
        {4, "Chapter 3", "11-15", "0/15", true},  // chapter 3 is not passed
        {5, "Chapter 4", "16-20", "0/15", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        ChapterElement* cell = CellOf(list, r.id);
        ASSERT_NE(cell, nullptr) << "every chapter is in view";
        EXPECT_EQ(cell->chapterText->text, r.name);
        EXPECT_TRUE(cell->levelInfoText->gameObject()->activeSelf());
        EXPECT_EQ(cell->levelInfoText->text, r.range);
        EXPECT_EQ(cell->passedText->text, r.stars);
        EXPECT_EQ(cell->lockedImage->activeSelf(), r.locked);
        EXPECT_EQ(cell->unlockInfo->activeSelf(), r.locked);
        // The lock names the stars the chapter before asks for; the tutorial asks for none.
        EXPECT_EQ(cell->starNumToUnlock->text, r.id == 2 ? "0" : std::to_string(kStarsToUnlock));
    }
}

TEST_F(ChapterListTest, AChapterIsOpenAfterAPassedChapterOrUpToTheHighestUnlockedOne) {
    struct Case {
        const char* name;
        int maxPassed;
        int maxUnlocked;
        bool locked3, locked4, locked5;
    };
    // No stars are given here, so only passed levels and the stored unlock can open a chapter. In
    // the second case order 15 ends chapter 3 and opens chapter 4 although the stored unlock is
    // just 2; in the last the stored 4 opens chapters 3 and 4 with only the tutorial passed.
    const Case cases[] = {
        {"nothing passed yet", 5, 0, true, true, true},
        {"chapter 3 passed, stored unlock lower", 15, 2, false, false, true},
        {"every level passed, nothing stored", 25, 0, false, false, false},
        {"chapter 4 bought with coins", 5, 4, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round starts the game afresh, so the progress of one case does not open chapters
        // in the next.
        StartChapters();
        GameRecord::SetMaxPassedLevel(c.maxPassed);
        GameRecord::StarInfo().maxUnlockedChapter = c.maxUnlocked;
        ChapterListController* list = Open();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(CellOf(list, 2)->lockedImage->activeSelf()) << "the first chapter is open";
        EXPECT_EQ(CellOf(list, 3)->lockedImage->activeSelf(), c.locked3);
        EXPECT_EQ(CellOf(list, 4)->lockedImage->activeSelf(), c.locked4);
        EXPECT_EQ(CellOf(list, 5)->lockedImage->activeSelf(), c.locked5);
    }
}

TEST_F(ChapterListTest, TheFirstChapterShowsTheWinScreenshotOfItsFirstLevel) {
    StartChapters();
    Image shot{40, 60, {}};
    // Three bytes for each pixel, 40 * 60 * 3 = 7200 in all, in one plain colour.
    for (int i = 0; i < 40 * 60; ++i) shot.rgb.insert(shot.rgb.end(), {40, 160, 90});
    // Real id 1 opens chapter 2; it was never passed, and the picture counts all the same.
    std::string path = ImageUtil::GetPassedScreenshotFilePath(true, 1);
    // The screenshot folder may not exist yet in a fresh data folder, and the picture has to be on
    // disk before the scene builds its cells.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(shot.SaveJpg(path));
    ChapterListController* list = Open();
    ChapterElement* first = CellOf(list, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->screenshotImage->gameObject()->activeSelf());
    ASSERT_NE(first->screenshotImage->texture, nullptr);
    // The width of 40 tells the saved picture from the one the game ships.
    EXPECT_EQ(first->screenshotImage->texture->width(), 40);
    // The next chapter's first level has no win screenshot: the picture the game ships.
    EXPECT_EQ(CellOf(list, 3)->screenshotImage->texture,
              LevelImageCache::Instance().GetCachedImage("Screenshots/6"));
}

TEST_F(ChapterListTest, TheListOpensAtTheRowOfTheCurrentChapter) {
    struct Case {
        int currentLevel;
        int row;  // two chapters a row
    };
    // Chapter n holds the orders 5n - 4 to 5n: 3 is in the tutorial, 8 in chapter 2, ...
    for (Case c : {Case{3, 0}, Case{8, 0}, Case{13, 0}, Case{18, 1}, Case{23, 1}, Case{28, 2},
                   Case{38, 3}}) {
        SCOPED_TRACE(c.currentLevel);
        // Nine listed chapters, ids 2 to 10, reach order 50; the usual four end at order 25 and
        // could not hold levels 28 and 38.
        StartChapters(9);
        GameRecord::SetCurrentLevel(c.currentLevel);
        ASSERT_TRUE(LoadScene("ChapterList"));
        // A single frame instead of the five of Open: the list must stand at its row from the
        // start, not scroll there later.
        Step();
        auto* list = GameObject::Find("Canvas")->GetComponent<ChapterListController>();
        float rowHeight = GridRowHeight(list->gridLayoutGroup.Get());
        // The row is the chapter's place after the tutorial halved: order 38 is in chapter 8, the
        // seventh listed, index 6, so row 3. A tutorial level has no cell and leaves the list at
        // the top.
        EXPECT_NEAR(list->scrollContent->anchoredPosition().y, rowHeight * c.row, 0.5f);
    }
}

TEST_F(ChapterListTest, ATapOnAnOpenChapterOpensItsLevelListAndOnALockedOneTellsWhy) {
    StartAndroidSide(android::Mode::Desktop);
    StartChapters();
    GameRecord::SetMaxPassedLevel(10);
    // Order 10 passed keeps chapter 3 open, while 3 + 3 + 3 + 2 = 11 stars leave chapter 4 locked
    // by a single star.
    GiveStars(11, {3, 3, 3, 2});  // chapter 3 holds 11 of the 12 stars and is not passed
    ChapterListController* list = Open();
    ASSERT_NE(list, nullptr);
    // Locked: the toast alone.
    TapOn(CellOf(list, 4)->gameObject());
    Steps(2);
    // Must stop the test when it fails, since the next check reads the first recorded call.
    ASSERT_EQ(CallsOf("showToast").size(), 1u);
    EXPECT_EQ(CallsOf("showToast")[0]["args"][0], ChapterListController::kLockedToast);
    EXPECT_EQ(OpenUnlockDialog(), nullptr);
    EXPECT_EQ(Scene(), "ChapterList");
    // Open: its level list at its first level.
    TapOn(CellOf(list, 3)->gameObject());
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "LevelList");
    // Chapter 3 begins at order 11; the tap leaves that order in the navigator, and the level list
    // that comes up starts there.
    EXPECT_EQ(SceneNavigator::mTargetLevel, 11);
    auto* levels = GameObject::Find("Canvas")->GetComponent<LevelListController>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->StartLevel(), 11);
}

TEST_F(ChapterListTest, TheLocksStarNumberOpensTheChapterBeforeTheChapterBeforeIsPassed) {
    struct Case {
        const char* name;
        std::initializer_list<int> stars;  // of chapter 3's orders 11 on; its order 15 unplayed
        bool open;
    };
    // Stars only rise within the run, so the cases climb.
    const Case cases[] = {
        {"one short", {3, 3, 3, 2}, false},
        {"the shown 12 stars", {3, 3, 3, 3}, true},
        {"more than shown", {3, 3, 3, 3, 3}, true},
    };
    // Started once for all the cases, so recorded calls may pile up from round to round; the toast
    // check below therefore compares with a count taken just before the tap.
    StartAndroidSide(android::Mode::Desktop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartChapters();
        GameRecord::SetMaxPassedLevel(14);  // chapter 3 (orders 11-15) not passed
        GiveStars(11, c.stars);
        ChapterListController* list = Open();
        ASSERT_NE(list, nullptr);
        ChapterElement* cell = CellOf(list, 4);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->starNumToUnlock->text, std::to_string(kStarsToUnlock));
        EXPECT_EQ(cell->lockedImage->activeSelf(), !c.open);
        // Stars in chapter 3 open only the chapter right after it; chapter 5 depends on chapter 4,
        // which has neither stars nor passed levels.
        EXPECT_TRUE(CellOf(list, 5)->lockedImage->activeSelf()) << "the chapter after stays shut";
        size_t toasts = CallsOf("showToast").size();
        TapOn(cell->gameObject());
        StepsFor(1.5f);
        if (!c.open) {
            EXPECT_EQ(Scene(), "ChapterList");
            EXPECT_EQ(CallsOf("showToast").size(), toasts + 1);
            // A locked chapter ends its round here, as there is no level list to look at.
            continue;
        }
        // Open as a passed chapter would leave it: its list, its first level playable.
        ASSERT_EQ(Scene(), "LevelList");
        auto* levels = GameObject::Find("Canvas")->GetComponent<LevelListController>();
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->StartLevel(), 16);
        LevelElement* first = levels->Containers().at(0)->Element();
        LevelElement* second = levels->Containers().at(1)->Element();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // Opening a chapter by stars makes only its first level playable; the second still waits
        // for the first to be passed.
        EXPECT_FALSE(first->lockedImage->activeSelf());
        EXPECT_TRUE(second->lockedImage->activeSelf());
        TapOn(first->gameObject());
        StepsFor(1.5f);
        // The scene is named by the real id and the record keeps the order, so order 16 runs in
        // Level11.
        EXPECT_EQ(Scene(), "Level11");
        EXPECT_EQ(GameRecord::CurrentLevel(), 16);
    }
}

TEST_F(ChapterListTest, TheUnlockDialogSellsTheMissingStarsForCoins) {
    struct Case {
        const char* name;
        int coins;
        int storedUnlocked;
        bool paid;
        int unlockedAfter;
        const char* sceneAfter;
    };
    // Chapter 3 has 9 of its 12 stars: 3 missing cost 1200 coins.
    const Case cases[] = {
        {"enough coins", 2000, 0, true, 4, "Level11"},
        {"too few coins: the shop, nothing unlocked", 1000, 0, false, 0, "ChapterList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops whatever the round before left open, so the dialog and shop checks see only this
        // round.
        Dialog::ClearAllDialogs();
        StartChapters();
        GameRecord::SetMaxPassedLevel(10);
        // Three levels at 3 stars make 9, matching the 3 missing stars handed to the dialog below.
        GiveStars(11, {3, 3, 3});
        GameRecord::SetCoinsVolume(static_cast<float>(c.coins));
        GameRecord::StarInfo().maxUnlockedChapter = c.storedUnlocked;
        ChapterListController* list = Open();
        ASSERT_NE(list, nullptr);
        DialogUtil::ShowDialogWithContext(
            "UnlockChapterDialog",
            UnlockChapterDialogContext(GameRecord::GetChapterInfos()[2], 3, true));
        StepsFor(0.6f);  // the pop-in
        UnlockChapterDialog* dialog = OpenUnlockDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->dialogContext->ChapterInfo.id, 3);
        EXPECT_EQ(dialog->missingStarText->text, "3");
        EXPECT_EQ(dialog->coinText->text, "1200");
        // The message gives the number shown to the player, so id 3 reads as chapter 2.
        EXPECT_EQ(dialog->messageText->text, "Get more stars from chapter 2");
        ASSERT_TRUE(dialog->coinButton->gameObject()->activeSelf());
        EXPECT_FALSE(dialog->okButton->gameObject()->activeSelf());
        // A real tap goes through the button itself, whereas the next test calls the handler
        // directly.
        TapOn(dialog->coinButton->gameObject());
        StepsFor(1.5f);
        // 2000 - 1200 leaves 800; with 1000 the price is not met and nothing is taken.
        EXPECT_EQ(GameRecord::CoinsVolume(), c.paid ? c.coins - 1200 : c.coins);
        EXPECT_EQ(GameRecord::StarInfo().maxUnlockedChapter, c.unlockedAfter);
        EXPECT_EQ(Scene(), c.sceneAfter);
        EXPECT_EQ(ShopDialog::Showing(), !c.paid);
        if (c.paid) {
            EXPECT_EQ(GameRecord::CurrentLevel(), 16);
        }
    }
}

TEST_F(ChapterListTest, TheUnlockDialogSellsOnlyWhatIsMissingAndWhatComesNext) {
    struct Case {
        const char* name;
        int chapterId;
        int missing;
        int storedUnlocked;
        bool coinButton;
        int coinsAfter;
        int unlockedAfter;
        const char* sceneAfter;
    };
    // Chapter 2 with 2 stars missing costs 800 and would unlock chapter 3, but the stored 5 is
    // higher and must not be lowered; play still goes to chapter 3, whose first real id is 6. Four
    // missing stars would cost 1600 and are capped at 1500. A negative count is treated like zero:
    // nothing is for sale.
    const Case cases[] = {
        {"a higher unlock is kept", 2, 2, 5, true, 5000 - 800, 5, "Level6"},
        {"four missing cost the cap", 3, 4, 0, true, 5000 - 1500, 4, "Level11"},
        {"the last chapter has nothing after it", 5, 3, 0, false, 5000, 0, "ChapterList"},
        {"stars already sufficient", 3, 0, 0, false, 5000, 0, "ChapterList"},
        {"more than sufficient", 3, -2, 0, false, 5000, 0, "ChapterList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog::ClearAllDialogs();
        StartChapters();
        // Enough for every price in the table, so a refused sale cannot come from a lack of coins
        // and the shop must stay shut in all the cases.
        GameRecord::SetCoinsVolume(5000);
        GameRecord::StarInfo().maxUnlockedChapter = c.storedUnlocked;
        ASSERT_NE(Open(), nullptr);
        const ChapterInfo& chapter = GameRecord::GetChapterInfos()[c.chapterId - 1];
        auto* dialog = DialogUtil::ShowDialogWithContext(
            "UnlockChapterDialog", UnlockChapterDialogContext(chapter, c.missing, true));
        ASSERT_NE(dialog, nullptr);
        auto* unlock = static_cast<UnlockChapterDialog*>(dialog);
        StepsFor(0.6f);
        EXPECT_EQ(unlock->coinButton->gameObject()->activeSelf(), c.coinButton);
        // Exactly one of the two buttons is offered: coins when there is something to buy,
        // otherwise a plain OK.
        EXPECT_EQ(unlock->okButton->gameObject()->activeSelf(), !c.coinButton);
        // The handler itself takes nothing where the button is not offered.
        unlock->OnCoinButtonClick();
        StepsFor(1.5f);
        EXPECT_EQ(GameRecord::CoinsVolume(), c.coinsAfter);
        EXPECT_EQ(GameRecord::StarInfo().maxUnlockedChapter, c.unlockedAfter);
        EXPECT_EQ(Scene(), c.sceneAfter);
        EXPECT_FALSE(ShopDialog::Showing());
    }
}

TEST_F(ChapterListTest, TheBackKeyLeadsFromTheLevelListToTheChaptersAndOnHome) {
    StartChapters();
    // The level list is loaded directly here, so the target that a tap on a chapter would have
    // left is set by hand, to the first order of chapter 3.
    SceneNavigator::mTargetLevel = 11;
    ASSERT_TRUE(LoadScene("LevelList"));
    Steps(5);
    PressBack();
    // Each back press starts a scene change that takes time; the second press has to wait until
    // the chapter list is up, or it would not be tested from there.
    StepsFor(1.5f);
    ASSERT_EQ(Scene(), "ChapterList");
    PressBack();
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), SceneNavigator::HomeSceneName(false));
}

TEST_F(ChapterListTest, TheBackButtonAndTheBackKeyFirstCloseAnOpenDialog) {
    StartChapters();
    GameRecord::SetMaxPassedLevel(10);
    ChapterListController* list = Open();
    ASSERT_NE(list, nullptr);
    DialogUtil::ShowDialogWithContext(
        "UnlockChapterDialog",
        UnlockChapterDialogContext(GameRecord::GetChapterInfos()[2], 3, true));
    // The dialog gets time to pop in before the key is pressed, as in the other tests.
    StepsFor(0.6f);
    ASSERT_NE(OpenUnlockDialog(), nullptr);
    PressBack();
    Steps(2);
    EXPECT_EQ(OpenUnlockDialog(), nullptr);
    // The key press is used up by the dialog: the scene stays, and only the next step back leaves
    // for home.
    EXPECT_EQ(Scene(), "ChapterList");
    TapOn(GameObject::Find("Canvas")->FindChild("HeadArea/BackButton"));
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), SceneNavigator::HomeSceneName(false));
}

}  // namespace
}  // namespace bm
