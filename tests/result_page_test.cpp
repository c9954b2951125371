// The result page over a won level: stars, status word, the level coins credited once by their
// flight to the page's counter, also when the page or the scene goes before the flight ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_strategy.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/particle_system.h"
#include "engine/template/component_registry.h"
#include "engine/template/template.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "level/star_progress_setter.h"
#include "rewards/coin_setter.h"
#include "rewards/superior_bundle_dialog.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// The tests open the page through OpenPage, or build the context themselves when they need another
// level, ending or set of data. Page searches afresh on each call, so a test can ask whether the
// page has gone without touching a pointer to a dialog that no longer exists.
class ResultPageTest : public GameScenesFixture {
protected:
    // Level 6 (the first level after the tutorial) won with these stars.
    WinPageDialog* OpenPage(int highStar, int stars) {
        // Levels are counted in two ways: the record goes by order, OpenLevel by the displayed
        // number. Order 6 is the level shown as 1, which is why 6 is made current while level 1 is
        // opened. The coins start at 0, so a balance read later is exactly what the page has paid.
        StartGame();
        GameRecord::SetCoinsVolume(0);
        GameRecord::SetMaxPassedLevel(6);
        GameRecord::SetCurrentLevel(6);
        // Dialogs that come up with the level are closed next, one per step, before the result
        // page is shown.
        OpenLevel(1);
        while (Dialog::TryCloseDialog()) Steps(1);
        // highStar is the best result before this win and stars the new one. The page's reward
        // depends on both, so a repeated result can be worth nothing.
        WinPageDialogContext context(true, 40, highStar, stars, false, false, false, GiftType::None,
                                     nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        return Page();
    }
    // Looks through the whole stack and not only at its top, because an offer may lie over the
    // page. Null means no result page is open, which some tests expect.
    static WinPageDialog* Page() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* p = dynamic_cast<WinPageDialog*>(d)) return p;
        return nullptr;
    }
    // Cast to int so the tests can compare the balance with plain whole numbers.
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
};

TEST_F(ResultPageTest, StarsStatusAndLevelCoinsCreditedOnce) {
    // One win: the best stars before it, the stars earned now, and the word and coins the page
    // must give for them.
    struct Case {
        int highStar, stars;
        const char* status;
        int coins;
    };
    // Three stars over none pay 24, three over one pay 10, and two over two pay nothing. The last
    // case also covers a page without a reward: its coin text is hidden and its counter stays
    // blank.
    for (Case c : {Case{0, 2, "GREAT", 15}, Case{0, 3, "PERFECT", 24}, Case{0, 1, "GOOD", 10},
                   Case{1, 3, "PERFECT", 10}, Case{2, 2, "GREAT", 0}}) {
        SCOPED_TRACE(std::to_string(c.highStar) + " -> " + std::to_string(c.stars));
        OpenPage(c.highStar, c.stars);
        WinPageDialog* page = Page();
        ASSERT_NE(page, nullptr);
        // The reward is known as soon as the page opens, well before the balance changes. The
        // checks further down follow the same amount into the record.
        EXPECT_EQ(page->RewardCoin(), c.coins);
        EXPECT_EQ(page->statusText->text, c.status);
        EXPECT_EQ(page->levelText->text, "LEVEL 1");
        EXPECT_EQ(page->coinRewardText->gameObject()->activeSelf(), c.coins > 0);
        if (c.coins > 0) {
            EXPECT_EQ(page->coinRewardText->text, "+" + std::to_string(c.coins));
        }
        // The balance is read at four moments: 0.3 s in, before the flight lands; at 3.3 s, when
        // it must be credited; at 5.3 s, to catch a second credit; and after Close, which must not
        // pay again.
        StepsFor(0.3f);
        EXPECT_EQ(Coins(), 0);  // nothing before the coins land
        StepsFor(3);
        EXPECT_EQ(page->ShownStars(), c.stars);
        // The bar counts the stars of the chapter, not of this level, so the expected value is
        // read from the record after the win was entered there.
        EXPECT_EQ(page->starProgress->GetComponent<StarProgressSetter>()->CurrentProgress(),
                  GameRecord::CurrentChapter()->Star());
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(page->navbarCoinText->PageName(), "win");
        auto* label = page->navbarCoinText->gameObject()->GetComponent<Text>();
        // With nothing credited the label is an empty string, not "0".
        EXPECT_EQ(label->text, c.coins > 0 ? std::to_string(c.coins) : "");
        StepsFor(2);
        EXPECT_EQ(Coins(), c.coins);
        page->Close();
        Steps(2);
        EXPECT_EQ(Coins(), c.coins);
    }
}

// Level 2 (two-star ink 80, three-star ink 50) won on the page the level opens itself: the
// word and the stars it shows both follow the ink. Its hint takes 46 ink; a line laid along the
// floor under it adds the rest. The stars enter one by one, so a picture taken in the first
// second of the page shows fewer than the word says; a second later all of them are in.
TEST_F(ResultPageTest, AWonLevelShowsTheWordAndStarsOfItsInk) {
    struct Case {
        float extra;  // length of the line along the floor, world units
        int stars;
        const char* status;
    };
    // The hint alone stays within 50 and earns three stars. The 2.5 line must bring the total
    // above 50 but not above 80, for two stars, and the 9 line above 80, for one.
    for (Case c : {Case{9, 1, "GOOD"}, Case{2.5f, 2, "GREAT"}, Case{0, 3, "PERFECT"}}) {
        SCOPED_TRACE(c.status);
        StartGame();
        GameRecord::SetMaxPassedLevel(6);
        // Order 7 is the level displayed as 2, the same offset of five as between order 6 and
        // level 1. The stored stars are read back under order 7 below.
        GameRecord::SetCurrentLevel(7);
        CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, true);
        OpenLevel(2);
        DismissLevelGreeting();
        DrawHintPath();
        if (c.extra > 0) {
            std::vector<Vec2> floor;
            // Points lie 0.2 apart, and the extra 0.01 keeps rounding in the repeated float
            // additions from dropping the last one. A length of 9 runs from -4.4 to 4.6; a length
            // of 2.5 ends at -2.0, since the next point, -1.8, lies past the limit of -1.89.
            for (float x = -4.4f; x <= -4.4f + c.extra + 0.01f; x += 0.2f) floor.push_back({x, -6});
            Stroke(floor);
        }
        const int ink = GameController::Instance()->inkUsed;
        // Together the two checks fix the band: above 80 for one star, 51 to 80 for two, 50 or
        // less for three. If the cost of a stroke changes, they fail here and print the ink, which
        // tells that apart from a wrong word on the page.
        EXPECT_EQ(ink > 80, c.stars == 1) << ink;
        EXPECT_EQ(ink <= 50, c.stars == 3) << ink;
        WinPageDialog* page = nullptr;
        // Steps until the level opens the page itself, giving up after 600 steps. The loop ends on
        // the step that first finds the page, so the star times below count from its appearance.
        for (int i = 0; i < 600 && !(page = Page()); ++i) Steps(1);
        ASSERT_NE(page, nullptr) << "no result page";
        EXPECT_EQ(page->statusText->text, c.status);
        StepsFor(0.5f);
        // Half a second in, the first star is there and the second is not, so the count is 1 in
        // each of the three cases.
        EXPECT_EQ(page->ShownStars(), std::min(c.stars, 1)) << "still entering";
        StepsFor(1.5f);
        EXPECT_EQ(page->ShownStars(), c.stars);
        EXPECT_EQ(page->statusText->text, c.status);
        EXPECT_EQ(GameRecord::GetLevelStar(7), c.stars);
        // Empties the stack that Page searches, so the next case cannot pick up this page.
        Dialog::ClearAllDialogs();
    }
}

TEST_F(ResultPageTest, TheEarnedStarsEnterOneAfterAnother) {
    // A moment in seconds since the page opened, and the number of stars a three-star win shows by
    // then.
    struct Case {
        float at;
        int shown;
    };
    for (int stars : {1, 2, 3}) {
        SCOPED_TRACE(stars);
        OpenPage(0, stars);
        WinPageDialog* page = Page();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ShownStars(), 0) << "the row starts empty";
        float elapsed = 0;
        for (Case c : {Case{0.2f, 0}, Case{0.35f, 1}, Case{0.7f, 2}, Case{1.05f, 3}, Case{2, 3}}) {
            // StepsFor takes a span, while the table holds times since opening, so only the
            // difference is stepped: 0.2, then 0.15, 0.35, 0.35 and 0.95 s.
            StepsFor(c.at - elapsed);
            elapsed = c.at;
            // The table is written for three stars and capped by those earned. With two stars, the
            // entry for 1.05 s expects min(3, 2) = 2.
            EXPECT_EQ(page->ShownStars(), std::min(c.shown, stars)) << "at " << c.at << " s";
        }
        Dialog::ClearAllDialogs();
    }
}

// Two stars over none are worth 15 coins. They must arrive even if the page is gone before they
// land, so the credit cannot hang on the page or its scene staying alive.
TEST_F(ResultPageTest, LevelCoinsSurviveASceneChangeOrAQuickNext) {
    struct Case {
        const char* what;
        float after;  // seconds on the page before it goes
        bool sceneChange;
    };
    for (Case c : {Case{"scene change mid-flight", 0.8f, true},
                   Case{"scene change before the flight", 0.1f, true},
                   Case{"next before the flight", 0.1f, false}}) {
        SCOPED_TRACE(c.what);
        OpenPage(0, 2);
        ASSERT_NE(Page(), nullptr);
        StepsFor(c.after);
        // Shows that the coins are still unpaid when the page goes. Without this check, a case
        // whose coins had already landed would pass without testing anything.
        EXPECT_EQ(Coins(), 0);
        if (c.sceneChange)
            ASSERT_TRUE(LoadScene("LevelList"));
        else
            Page()->OnNextLevelClicked();
        // Three seconds are enough for the credit to arrive by whichever route it takes. The two
        // seconds after that would reveal a second payment, for instance one from the flight and
        // one from the page's end.
        StepsFor(3);
        EXPECT_EQ(Coins(), 15);
        StepsFor(2);
        EXPECT_EQ(Coins(), 15);
    }
}

TEST_F(ResultPageTest, ReplayTurnsIntoTheLevelListAtThreeStarsAndNextWaitsForTheEnding) {
    // One press on the page: the stars won, the button, the length of the ending passed to the
    // page, and the scene expected afterwards.
    struct Case {
        int stars;
        const char* press;  // "replay" or "next"
        float endDuration;
        float waitBefore;   // seconds after the press with the level still showing
        const char* scene;  // where the player is 3 s after the press
    };
    // The first two cases press the same button and differ only in stars: three lead to the level
    // list, two reload the level. The last two differ only in the ending, which delays the next
    // level but does not change it.
    for (Case c : {Case{3, "replay", 0, 0, "LevelList"}, Case{2, "replay", 0, 0, "Level1"},
                   Case{2, "next", 0, 0, "Level2"}, Case{2, "next", 2.5f, 2.0f, "Level2"}}) {
        SCOPED_TRACE(std::string(c.press) + " " + std::to_string(c.stars) + " stars, ending " +
                     std::to_string(c.endDuration));
        StartGame();
        if (!TransitionHelper::instance())  // the splash's object kept across scenes
            World::Get().DontDestroyOnLoad(Templates::Instantiate("Prefabs/TransitionHelper"));
        GameRecord::SetMaxPassedLevel(6);
        GameRecord::SetCurrentLevel(6);
        // The stage entry guide of this first level was seen: it would lock the page a while.
        CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, true);
        OpenLevel(1);
        while (Dialog::TryCloseDialog()) Steps(1);
        WinPageDialogContext context(true, 40, 0, c.stars, false, false, false, GiftType::None,
                                     nullptr);
        // EndDuration is not among the constructor's arguments, so it has to be set before the
        // context is handed to the dialog.
        context.EndDuration = c.endDuration;
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        WinPageDialog* page = Page();
        ASSERT_NE(page, nullptr);
        // The two objects take turns: the level list button at three stars, the replay caption
        // below that.
        EXPECT_EQ(page->levelsBtn->activeSelf(), c.stars == 3);
        EXPECT_EQ(page->replayBtnText->activeSelf(), c.stars != 3);
        StepsFor(0.5f);
        if (std::string(c.press) == "replay")
            page->replayBtn->onClick.Invoke();
        else
            page->nextLevelBtn->onClick.Invoke();
        Steps(1);
        EXPECT_EQ(Page(), nullptr);  // the page goes at once
        // The page has closed, but with an ending of 2.5 s the won level must still be the active
        // scene 2 s after the press.
        if (c.waitBefore > 0) {
            StepsFor(c.waitBefore);
            EXPECT_EQ(World::Get().activeSceneName(), "Level1");
        }
        // Steps only what is left of the three seconds, so the scene is checked at the same moment
        // with or without the wait.
        StepsFor(3 - c.waitBefore);
        EXPECT_EQ(World::Get().activeSceneName(), c.scene);
    }
}

TEST_F(ResultPageTest, EveryWayOffThePageStoresThePlayersPlace) {
    struct Case {
        const char* way;
        int stored;  // "new_current_level" right after it, before any quit
    };
    // Home goes one level on (the next Play starts there); the lists keep the won level.
    for (Case c :
         {Case{"home", 7}, Case{"next", 7}, Case{"levels", 6}, Case{"back", 6}, Case{"quit", 6}}) {
        SCOPED_TRACE(c.way);
        CPlayerPrefs::SetBool(PrefKeys::IsShowStageEnrtyGuide, true);
        // The page stands over order 6, so a stored 7 means the next level and a stored 6 the one
        // just won.
        WinPageDialog* page = OpenPage(0, 3);
        ASSERT_NE(page, nullptr);
        StepsFor(0.5f);
        // A value that none of the five ways should leave behind. If one of them stored nothing,
        // the check would read 1 and fail, where a value left from an earlier case might have
        // passed.
        PlayerPrefs::SetInt(PrefKeys::NewCurrentLevel, 1);  // what an older launch left
        std::string way = c.way;
        if (way == "home")
            page->OnChallengeGuideClicked();
        else if (way == "next")
            page->OnNextLevelClicked();
        else if (way == "levels")
            page->OnLevelListClicked();
        else if (way == "back")
            page->OnBackClicked();
        else
            World::Get().SetApplicationPaused(true);
        // Read with no step in between: the place must be stored by the call itself and not by the
        // scene change that follows it.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::NewCurrentLevel, -1), c.stored);
        // Undoes the pause of the "quit" case; for the other ways it changes nothing. The 1.5 s
        // after it give a scene change time to run before the dialogs are cleared for the next
        // case.
        World::Get().SetApplicationPaused(false);
        StepsFor(1.5f);
        Dialog::ClearAllDialogs();
    }
}

TEST_F(ResultPageTest, TheChapterBarStopsAtItsGoal) {
    StartGame();
    GameRecord::SetMaxPassedLevel(20);
    // Chapter 1 asks for 40 stars; 15 levels of three make 45.
    for (int order = 6; order <= 20; ++order) GameRecord::UpdateStarInfo(order, 3);
    OpenLevel(1);
    while (Dialog::TryCloseDialog()) Steps(1);
    // The level already had three stars and gets three again, so the win adds none and the chapter
    // stays at 45.
    DialogUtil::ShowDialogWithContext(
        WinPageDialog::kName,
        WinPageDialogContext(true, 40, 3, 3, false, false, false, GiftType::None, nullptr));
    WinPageDialog* page = Page();
    ASSERT_NE(page, nullptr);
    StepsFor(4);
    auto* bar = page->starProgress->GetComponent<StarProgressSetter>();
    ASSERT_NE(bar, nullptr);
    // The record keeps the full 45 while the bar and its text stop at 40, so the cap belongs to
    // the display and not to the stored stars.
    EXPECT_EQ(GameRecord::CurrentChapter()->Star(), 45);
    EXPECT_EQ(bar->CurrentProgress(), 40);
    EXPECT_EQ(bar->progressText->text, "40/40");
}

TEST_F(ResultPageTest, EachShowRaisesTheDragThresholdForTheScreenDensity) {
    OpenPage(0, 1);
    auto* events = GameObject::Find("EventSystem")->GetComponent<EventSystem>();
    Steps(1);
    // 420 dots per inch: 10 x 420 / 160.
    EXPECT_EQ(events->pixelDragThreshold, 26);
}

TEST_F(ResultPageTest, ShortScreensShrinkTheContentBy180) {
    // A screen size in pixels, and whether the content must be shortened on it.
    struct Shape {
        int width, height;
        bool shrinks;
    };
    // The limit is a height of 4/3 of the width, itself included. 2048/1536 and 1920/1440 are
    // exactly 1.333 and shrink; 1441/1080 is 1.334 and does not.
    for (Shape s : {Shape{1080, 1920, false}, Shape{1536, 2048, true}, Shape{1440, 1920, true},
                    Shape{1080, 1441, false}, Shape{1080, 2400, false}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Screen::Set(s.width, s.height, 420);
        WinPageDialog* page = OpenPage(0, 2);
        ASSERT_NE(page, nullptr);
        Steps(1);
        auto* root = page->gameObject()->GetComponent<RectTransform>();
        float full = root->rect().height;
        // Compared with the height of the page's own root, so the check holds for whatever canvas
        // size the screen gives.
        EXPECT_FLOAT_EQ(page->contentContainer->rect().height, full - (s.shrinks ? 180 : 0));
        page->Close();
        Steps(1);
    }
    // The screen is set through a static call and outlives the loop, so the usual size is put
    // back.
    Screen::Set(1080, 1920, 420);
}

TEST_F(ResultPageTest, TheRateEntryOfDisplayLevel33PaysFiftyCoinsOnce) {
    // 32 is the neighbour without the entry; its case ends after the check that the button is
    // hidden.
    for (int display : {33, 32}) {
        SCOPED_TRACE(display);
        StartData(Config(display));
        GameRecord::SetCoinsVolume(0);
        // The configuration gives the level its displayed number. The record needs its order,
        // which is looked up by id.
        int order = GameRecord::GetOrderById(kLevelId);
        GameRecord::SetMaxPassedLevel(order);
        GameRecord::SetCurrentLevel(order);
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
        // Three stars over an earlier three, so the level itself pays nothing and the 50 coins
        // come from the rate button alone.
        WinPageDialogContext context(true, 40, 3, 3, false, false, false, GiftType::None, nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        WinPageDialog* page = Page();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->rateUsBtn->gameObject()->activeSelf(), display == 33);
        if (display != 33) continue;
        page->rateUsBtn->onClick.Invoke();
        EXPECT_FALSE(page->rateUsBtn->interactable);  // a second tap does not reach it
        EXPECT_EQ(CPlayerPrefs::GetInt("rate_btn_clicked", 0), 1);
        StepsFor(3);
        EXPECT_EQ(Coins(), 50);
        EXPECT_FALSE(UserStrategy::IsShowRateGuide());
    }
}

TEST_F(ResultPageTest, TheBundleEntryShowsOnItsLevelsOnlyAndOpensTheBundleOffer) {
    struct Case {
        const char* what;
        int display;
        bool guideShown, owned, vipHidden;
        bool shown;
    };
    // The first five cases vary only the displayed number: 30, 40 and 50 show the entry, 20 and 41
    // do not. The last three keep 40 and change one condition each, so each of them is shown to be
    // enough to hide the entry.
    for (Case c : {Case{"display 40", 40, true, false, false, true},
                   Case{"display 30", 30, true, false, false, true},
                   Case{"display 50", 50, true, false, false, true},
                   Case{"display 41", 41, true, false, false, false},
                   Case{"display 20", 20, true, false, false, false},
                   Case{"guide not shown yet", 40, false, false, false, false},
                   Case{"bundle owned", 40, true, true, false, false},
                   Case{"hidden remotely", 40, true, false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Scripted replies for the platform calls, matched by class and method. The remote switch
        // arrives as JSON text inside a string, with "{}" standing for nothing configured.
        nlohmann::json answers =
            nlohmann::json::array({{{"class", "KorvelPlayerActivity"},
                                    {"method", "isSuperBundleGuideShow"},
                                    {"answer", c.guideShown}},
                                   {{"class", "KorvelPlayerActivity"},
                                    {"method", "isSuperiorBundleUnlocked"},
                                    {"answer", c.owned}},
                                   {{"class", "KorvelPlayerActivity"},
                                    {"method", "getConfigString"},
                                    {"answer", c.vipHidden ? R"({"disable_vip": 1})" : "{}"}}});
        StartScript(nlohmann::json{{"answers", answers}}.dump());
        StartData(Config(c.display));
        int order = GameRecord::GetOrderById(kLevelId);
        GameRecord::SetMaxPassedLevel(order);
        GameRecord::SetCurrentLevel(order);
        ASSERT_TRUE(LoadScene("LevelList"));
        Steps(2);
        // Counts the reported events with this action and label. The tests use differences from an
        // earlier count, so calls made before the page opened do not matter.
        auto realTime = [this](const char* action, const char* label) {
            int n = 0;
            for (auto& call : CallsOf("sendRealTimeEvents"))
                if (call["args"][1] == action && call["args"][2] == label) ++n;
            return n;
        };
        int shows = realTime("win_button", "show"), clicks = realTime("win_button", "click");
        // Taken before the page opens, as the stored counter may carry over from an earlier case.
        // A shown entry adds exactly one and a hidden one leaves it alone.
        int counted = CPlayerPrefs::GetInt("show_superior_bundle_entry_count", 0);
        WinPageDialogContext context(true, 40, 0, 2, false, false, false, GiftType::None, nullptr);
        DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
        WinPageDialog* page = Page();
        ASSERT_NE(page, nullptr);
        GameObject* entry = page->superiorBundleEntry->gameObject();
        EXPECT_EQ(entry->activeInHierarchy(), c.shown);
        EXPECT_EQ(CPlayerPrefs::GetInt("show_superior_bundle_entry_count", 0) - counted,
                  c.shown ? 1 : 0);
        EXPECT_EQ(page->superiorBundleEffect->isPlaying(), c.shown);
        EXPECT_EQ(realTime("win_button", "show") - shows, c.shown ? 1 : 0);
        if (!c.shown) continue;
        // The nudge: still for two seconds, then a swell.
        StepsFor(1.9f);
        EXPECT_FLOAT_EQ(entry->transform().localScale().x, 1);
        // Now 2.2 s in, just inside the swell: the scale must have passed 1.02, after being
        // exactly 1 at 1.9 s.
        StepsFor(0.3f);
        EXPECT_GT(entry->transform().localScale().x, 1.02f);
        page->superiorBundleEntry->onClick.Invoke();
        EXPECT_FALSE(entry->activeSelf());
        EXPECT_EQ(realTime("win_button", "click") - clicks, 1);
        auto stack = Dialog::StackEntries();
        ASSERT_FALSE(stack.empty());
        EXPECT_NE(dynamic_cast<SuperiorBundleDialog*>(stack.back()), nullptr);
        // Whatever size the swell had reached at the tap is kept as the reference. Three seconds
        // exceed the two of rest, so a nudge still running would have changed it by then.
        float scale = entry->transform().localScale().x;
        StepsFor(3);
        EXPECT_FLOAT_EQ(entry->transform().localScale().x, scale);  // the nudge stopped
        EXPECT_EQ(Page(), page);  // the page stays under the offer
    }
}

TEST_F(ResultPageTest, TheNoAdsButtonOpensTheBundleOfferOverThePage) {
    StartScript(R"({"answers": [
        {"class": "KorvelPlayerActivity", "method": "isSuperBundleGuideShow", "answer": true}]})");
    StartData(Config(40));
    int order = GameRecord::GetOrderById(kLevelId);
    GameRecord::SetMaxPassedLevel(order);
    GameRecord::SetCurrentLevel(order);
    // Set before the page is shown, so the no-ads button can be there along with the bundle entry.
    CPlayerPrefs::SetBool(PrefKeys::NoAdsEnteryInWinPage, true);
    ASSERT_TRUE(LoadScene("LevelList"));
    Steps(2);
    WinPageDialogContext context(true, 40, 0, 2, false, false, false, GiftType::None, nullptr);
    DialogUtil::ShowDialogWithContext(WinPageDialog::kName, context);
    WinPageDialog* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->superiorBundleEntry->gameObject()->activeInHierarchy());
    ASSERT_TRUE(page->noAdsBtn->gameObject()->activeInHierarchy());
    // Remembered before the offer stops time. The offer must put back this value, whatever it is,
    // and not simply 1.
    float timeScale = Time::timeScale();
    page->noAdsBtn->onClick.Invoke();
    Steps(1);
    auto stack = Dialog::StackEntries();
    ASSERT_FALSE(stack.empty());
    // The last entry is the topmost dialog, so the cast also proves that the offer lies over the
    // page.
    auto* offer = dynamic_cast<SuperiorBundleDialog*>(stack.back());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    offer->OnCloseClicked();
    Steps(1);
    EXPECT_EQ(Page(), page);
    EXPECT_EQ(Time::timeScale(), timeScale) << "closing the offer leaves the page's time as it was";
}

}  // namespace
}  // namespace bm
