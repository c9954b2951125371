// The chapter-clear dialog over the chapter list: the cleared layouts of the first chapters and
// of later ones, the first-clear coins paid once however soon the dialog goes, the video bonus,
// and the price of the missing stars.
#include <gtest/gtest.h>

#include "data/pref_keys.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "rewards/shop_dialog.h"
#include "screens/chapter_clear_dialog.h"
#include "tests/chapter_scenes_fixture.h"

namespace bm {
namespace {

// Tests drive the dialog over a loaded chapter list: Begin prepares the game, Show builds the
// context and opens the dialog, and the checks read its widgets or call its click handlers. Begin
// has to run first, because Show indexes the chapter infos it loads. Coins, the highest rewarded
// chapter and the highest unlocked one live in GameRecord and outlast a dialog, so a test that
// opens several sets them again where a fresh start matters. The waits matter as much as the
// calls, since coins are credited only after a flight or when the dialog goes.
class ChapterClearDialogTest : public ChapterScenesFixture {
protected:
    // The game's data and the chapter list behind the dialog.
    void Begin() {
        StartChapters();
        ASSERT_TRUE(LoadScene("ChapterList"));
        Steps(2);
    }
    ChapterClearDialog* Show(int chapterId, bool cleared, int stars, int missing) {
        // Chapter ids count from 1 with the tutorial as 1, so id 3 sits at index 2; an id outside
        // the loaded list would index past it.
        const ChapterInfo& chapter = GameRecord::GetChapterInfos()[chapterId - 1];
        // The last argument is the total the chapter asks for, had plus missing: 9 stars with 3
        // missing make 12.
        auto* d = DialogUtil::ShowDialogWithContext(
            ChapterClearDialog::kName,
            ChapterClearDialogContext(chapter, cleared, stars, missing, stars + missing));
        return static_cast<ChapterClearDialog*>(d);
    }
    // A button that no longer exists counts as not shown, so the layout checks need no null test
    // of their own.
    static bool Shown(const Weak<Button>& b) { return b && b->gameObject()->activeSelf(); }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
};

TEST_F(ChapterClearDialogTest, TheClearedLayoutOfTheFirstChapterAndOfLaterOnes) {
    Begin();
    struct Case {
        int id;
        bool big, normal;
    };
    // Id 2 is the first chapter after the tutorial and gets the big continue button without a
    // video offer; from id 3 on, the normal button and the video button come together.
    for (Case c : {Case{2, true, false}, Case{3, false, true}, Case{4, false, true}}) {
        SCOPED_TRACE(c.id);
        ChapterClearDialog* d = Show(c.id, true, 12, 0);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->titleText->text, "Chapter " + std::to_string(c.id));
        EXPECT_EQ(d->statusText->text, "Unlocked");
        EXPECT_EQ(d->messageText->text, "Congratulations!");
        EXPECT_EQ(d->messageText->fontSize, 60);
        EXPECT_EQ(d->lockImage->sprite, d->unlockedIcon);
        EXPECT_EQ(Shown(d->continueBigBtn), c.big);
        EXPECT_EQ(Shown(d->continueBtn), c.normal);
        EXPECT_EQ(Shown(d->watchVideoBtn), c.normal);
        EXPECT_FALSE(Shown(d->reviewBtn));
        EXPECT_FALSE(Shown(d->nextByCoinBtn));
        EXPECT_FALSE(d->failArea->activeSelf());
        EXPECT_EQ(Time::timeScale(), 1) << "play goes on behind it";
        // Each round closes its dialog and lets the close run through before the next one opens,
        // so no two layouts overlap.
        d->OnCloseClicked();
        Steps(2);
    }
}

TEST_F(ChapterClearDialogTest, TheFirstClearPaysFiftyOnceAndOffersThreeHundredForAVideo) {
    Begin();
    // A balance other than zero shows that the reward is added to it: 100 + 50 = 150.
    GameRecord::SetCoinsVolume(100);
    ChapterClearDialog* d = Show(3, true, 12, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->winArea->activeSelf());
    EXPECT_EQ(d->rewardText->text, "+300");
    // The chapter counts as rewarded at once; the coins come a second later by a flight.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::MaxRewardReceivedChapter, 0), 3);
    // Still inside the one-second delay, so the balance must be untouched although the chapter is
    // already recorded as rewarded.
    StepsFor(0.8f);
    EXPECT_EQ(Coins(), 100);
    StepsFor(3);
    EXPECT_EQ(Coins(), 150);
    // Closing after the coins have landed must not pay them again; the early-close test covers the
    // opposite order.
    d->OnCloseClicked();
    Steps(2);
    EXPECT_EQ(Coins(), 150);
    // Again: nothing now, 200 for the video.
    d = Show(3, true, 12, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->winArea->activeSelf());
    EXPECT_EQ(d->rewardText->text, "+200");
    StepsFor(3);
    EXPECT_EQ(Coins(), 150);
}

TEST_F(ChapterClearDialogTest, TheFirstClearCoinsAreNeverLostWhenTheDialogGoesEarly) {
    Begin();
    struct Case {
        const char* name;
        int how;  // 0 its close button, 1 the back key, 2 a scene change
    };
    for (Case c : {Case{"closed by its button", 0}, Case{"closed by the back key", 1},
                   Case{"gone with its scene", 2}}) {
        SCOPED_TRACE(c.name);
        // Without this reset chapter 3 would count as rewarded after the first round, and the
        // later rounds would pay nothing.
        GameRecord::SetMaxRewardReceivedChapter(0);
        GameRecord::SetCoinsVolume(100);
        ChapterClearDialog* d = Show(3, true, 12, 0);
        ASSERT_NE(d, nullptr);
        // Well short of the second the flight waits, so the dialog goes while the 50 coins are
        // still owed.
        StepsFor(0.3f);
        if (c.how == 0) d->OnCloseClicked();
        if (c.how == 1) PressBack();
        if (c.how == 2) {
            ASSERT_TRUE(LoadScene("ChapterList"));
        }
        Steps(2);
        // Two frames after leaving, the coins must be there already: they are credited as the
        // dialog goes, not by a later flight.
        EXPECT_EQ(Coins(), 150);
        // Long enough for the flight to have landed had it survived the dialog, which would show
        // as 200.
        StepsFor(3);
        EXPECT_EQ(Coins(), 150) << "paid once";
        Dialog::ClearAllDialogs();
    }
}

TEST_F(ChapterClearDialogTest, AWatchedVideoFliesItsBonusAndHidesTheButton) {
    StartAndroidSide(android::Mode::Desktop);
    Begin();
    // The bridge object has to exist before the dialog is shown, since the dialog asks for its
    // video on opening.
    GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    GameRecord::SetCoinsVolume(0);
    ChapterClearDialog* d = Show(4, true, 12, 0);
    ASSERT_NE(d, nullptr);
    // The dialog asks for its video; until it is there the button waits.
    EXPECT_FALSE(d->watchVideoBtn->interactable);
    EXPECT_TRUE(d->watchVideoLoading->activeSelf());
    StepsFor(1);
    // An assertion that ends the test, because the tap further down needs a button that responds.
    ASSERT_TRUE(d->watchVideoBtn->interactable);
    EXPECT_TRUE(d->videoImage->activeSelf());
    StepsFor(1.5f);  // the first-clear coins land
    ASSERT_EQ(Coins(), 50);
    TapOn(d->watchVideoBtn->gameObject());
    StepsFor(5);  // the test ad plays, rewards and closes; the coins fly
    EXPECT_FALSE(d->watchVideoBtn->gameObject()->activeSelf());
    // 50 for the first clear plus 300 for the video; the offer keeps its first-clear size although
    // the chapter was recorded as rewarded when the dialog opened.
    EXPECT_EQ(Coins(), 350);
}

TEST_F(ChapterClearDialogTest, AVideoClosedWithoutItsRewardOnlyStillsTheButton) {
    Begin();
    GameRecord::SetCoinsVolume(0);
    ChapterClearDialog* d = Show(4, true, 12, 0);
    ASSERT_NE(d, nullptr);
    auto& bus = Reg::Get().EventDispatcher;
    // No ad bridge is set up here, so the events are sent by hand; a close without a reward event
    // before it stands for a video broken off.
    bus.DispatchEvent(EventName::CHAPTER_REWARD_VIDEO_LOADED);
    ASSERT_TRUE(d->watchVideoBtn->interactable);
    bus.DispatchEvent(EventName::CHAPTER_REWARD_VIDEO_CLOSED);
    EXPECT_TRUE(d->watchVideoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(d->watchVideoBtn->interactable);
    StepsFor(3);
    EXPECT_EQ(Coins(), 50) << "the first-clear coins alone";
}

TEST_F(ChapterClearDialogTest, MissingStarsAreSoldAtFourHundredEachUpToFifteenHundred) {
    Begin();
    struct Case {
        int missing;
        int cost;
    };
    // The price is 400 a star with a cap: 3 cost 1200, 4 would cost 1600 and are held at 1500, as
    // are 7. With none missing the price is 0 and the coin button is hidden.
    for (Case c : {Case{1, 400}, Case{3, 1200}, Case{4, 1500}, Case{7, 1500}, Case{0, 0}}) {
        SCOPED_TRACE(c.missing);
        ChapterClearDialog* d = Show(3, false, 12 - c.missing, c.missing);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->statusText->text, "More stars needed");
        EXPECT_EQ(d->messageText->text, "Collect 12 stars to unlock");
        EXPECT_EQ(d->lockImage->sprite, d->lockedIcon);
        // The text gives a number one below the id passed in: id 3 reads as chapter 2.
        EXPECT_EQ(d->reviewText->text, "Review chapter 2");
        EXPECT_TRUE(Shown(d->reviewBtn));
        EXPECT_TRUE(d->failArea->activeSelf());
        EXPECT_FALSE(Shown(d->continueBtn));
        EXPECT_FALSE(Shown(d->watchVideoBtn));
        EXPECT_EQ(d->CostCoin(), c.cost);
        EXPECT_EQ(Shown(d->nextByCoinBtn), c.cost > 0);
        if (c.cost > 0) {
            EXPECT_EQ(d->coinCostText->text, std::to_string(c.cost));
        }
        d->OnCloseClicked();
        Steps(2);
    }
}

TEST_F(ChapterClearDialogTest, BuyingTheNextChapterTakesTheCoinsOrOpensTheShop) {
    Begin();
    // Three missing stars cost 1200, so 1000 coins fall short: the shop opens while balance and
    // unlock stay as they were.
    GameRecord::SetCoinsVolume(1000);
    ChapterClearDialog* d = Show(3, false, 9, 3);
    ASSERT_NE(d, nullptr);
    d->OnUnlockWithCoinButtonClicked();
    Steps(2);
    EXPECT_TRUE(ShopDialog::Showing());
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(GameRecord::StarInfo().maxUnlockedChapter, 0);
    Dialog::ClearAllDialogs();
    ASSERT_TRUE(LoadScene("ChapterList"));
    Steps(2);
    GameRecord::SetCoinsVolume(1300);
    d = Show(3, false, 9, 3);
    ASSERT_NE(d, nullptr);
    d->OnUnlockWithCoinButtonClicked();
    StepsFor(1.5f);
    // 1300 - 1200 leaves 100. The purchase opens chapter 4, whose first level is order 16 with
    // real id 11, hence the scene Level11.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(GameRecord::StarInfo().maxUnlockedChapter, 4);
    EXPECT_EQ(Scene(), "Level11");
    // The last chapter has nothing to buy.
    GameRecord::SetCoinsVolume(5000);
    d = Show(5, false, 9, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shown(d->nextByCoinBtn));
    // Calling the handler directly gets past the hidden button; 5000 coins would cover the 1200,
    // so only the lack of a following chapter stops the sale.
    d->OnUnlockWithCoinButtonClicked();
    StepsFor(1.5f);
    EXPECT_EQ(Coins(), 5000);
    EXPECT_EQ(GameRecord::StarInfo().maxUnlockedChapter, 4);
}

}  // namespace
}  // namespace bm
