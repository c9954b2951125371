// The continue pages between a win with fewer than three stars and the result page, on the
// game's own scenes: when level play shows the page, the hint video's three outcomes (with the
// level coins on every road), the countdown variant with its coin payment, and the pass-level
// notice. Pictures of the pages land in the build folder (e2e-shots/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/star_infos.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/navigation/scene_navigator.h"
#include "level/game_controller.h"
#include "level/hud/star_area.h"
#include "platform/android_ad_bridge.h"
#include "rewards/shop_dialog.h"
#include "screens/more_solution_dialog2.h"
#include "screens/new_more_solution_dialog.h"
#include "screens/pass_level_reminder_dialog.h"
#include "screens/win_page_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The hint video's view id, as the ad layer knows it.
constexpr const char* kHintView = "5";

// Drives the pages that may come between a win and the result page, either by really winning level
// 2 with an adjusted level config or by opening a page directly over level 1. The Android side is
// scripted before the game starts, and its delayed messages reach the game through an object named
// AndroidAdBridge. Tests take the number of calls as a mark, act, and then look only at calls made
// after it. The dialog stack tells which page is up, and loops that run several cases clear it
// between them.
class ContinuePageTest : public GameScenesFixture {
protected:
    // The retry count and the pause holds are static state that would otherwise carry over from an
    // earlier test and change when a page shows or time runs.
    void SetUp() override {
        GameScenesFixture::SetUp();
        GameRecord::continueRetryCount = 0;
        PauseHolds::ClearForTests();
    }

    // The Android side answering the hint video: ready or not, and what showing it sends back.
    void ScriptHintVideo(bool ready, const json& showMessages = json::array(),
                         const json& loadMessages = json::array()) {
        // The entry for view 5 stands before the one without arguments, so `ready` applies to the
        // hint video while other ad views are reported as not loaded.
        json answers = json::array(
            {{{"class", "KorvelAdBridge"},
              {"method", "isAdLoadedWhenShow"},
              {"args", {5}},
              {"answer", ready}},
             {{"class", "KorvelAdBridge"}, {"method", "isAdLoadedWhenShow"}, {"answer", false}},
             {{"class", "KorvelAdBridge"},
              {"method", "showAd"},
              {"args", {5}},
              {"messages", showMessages}},
             {{"class", "KorvelAdBridge"},
              {"method", "loadAd"},
              {"args", {5}},
              {"messages", loadMessages}}});
        StartScript(json{{"answers", answers}}.dump());
    }
    // The message is addressed to a game object by name and carries the view id as text, whereas
    // the calls to the Android side pass it as the number 5. The frame count delays it, so an
    // answer arrives after the click has been handled.
    static json AdMessage(const char* method, int afterFrames) {
        return {{"object", "AndroidAdBridge"},
                {"method", method},
                {"text", kHintView},
                {"afterFrames", afterFrames}};
    }

    // The shipped levels with real id 2 moved to this display number of the first chapter and
    // its star thresholds set so that its solution earns these stars.
    void StartWithLevel2At(int display, int stars) {
        StartGame();
        std::ifstream in(SourceDir() / "assets" / "Config" / "level_config.json");
        json config = json::parse(in);
        // Going from three stars to two lowers only the last entry from 100000 to 1, and going to
        // one star lowers the middle entry to 1. A threshold of 100000 is met by the solution and
        // one of 1 is not.
        for (json& level : config["levels"])
            if (level["id"] == 2)
                level["star_config"] = stars == 3   ? json{0, 100000, 100000}
                                       : stars == 2 ? json{0, 100000, 1}
                                                    : json{0, 1, 0};
        json& chapter = config["chapters"][1]["levels"];
        // Level 2 is taken out first so that it does not appear twice, then put in at index
        // display - 1. For display 20 that is index 19, with nineteen other levels before it.
        std::vector<int> ids;
        for (int id : chapter)
            if (id != 2) ids.push_back(id);
        // Equality is allowed, because inserting just past the last level is valid. Anything
        // larger would be an iterator beyond the end.
        ASSERT_LE(static_cast<size_t>(display), ids.size() + 1);
        ids.insert(ids.begin() + (display - 1), 2);
        chapter = ids;
        GameRecord::LoadLevelConfig(config);
        GameRecord::SetStarInfo(StarInfos{});  // a first pass every time
        GameRecord::CalcChapterAndTotalStar();
        // The order can be read only after the changed config is loaded. It is the number the game
        // record uses for progress, and it differs from both the real id 2 and the display number.
        order_ = GameRecord::GetOrderById(2);
        ASSERT_EQ(GameRecord::GetDisplayLevel(order_), display);
        // Everything before the level counts as passed and the level itself does not, so the win
        // is a first pass.
        GameRecord::SetMaxPassedLevel(order_ - 1);
        GameRecord::SetCurrentLevel(order_);
        GameRecord::SetCoinsVolume(0);
    }
    // Plays level 2 to its win and waits for the page that follows it.
    void WinLevel2() {
        // The bridge is added before the win so that the page that follows can receive ad
        // messages. A fatal failure inside DrawHintPath would return only from that helper, so the
        // wrapper stops this one too. The wait ends at either page or after 800 steps without
        // failing, which leaves it to the caller to check what is open.
        OpenLevel(2);
        AddAdBridge();
        DismissLevelGreeting();
        Steps(2);
        ASSERT_NO_FATAL_FAILURE(DrawHintPath());
        for (int i = 0; i < 800 && !Find<MoreSolutionDialog2>() && !Find<WinPageDialog>(); ++i)
            Steps(1);
    }

    // The start-up scene's bridge object, which the ad layer's answers are sent to.
    static void AddAdBridge() {
        // Messages find their receiver by name, so a second object with that name is not added.
        if (!GameObject::Find("AndroidAdBridge"))
            GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    }
    // Returns the first entry on the dialog stack of the wanted type, or null. The pointer is not
    // owned and goes stale once the page closes, so tests look it up again after stepping.
    template <class D>
    static D* Find() {
        for (Dialog* d : Dialog::StackEntries())
            if (auto* page = dynamic_cast<D*>(d)) return page;
        return nullptr;
    }
    // The calls of one method made after the first `from` calls.
    std::vector<json> CallsSince(size_t from, const std::string& method) {
        std::vector<json> all = Calls(), out;
        for (size_t i = from; i < all.size(); ++i)
            if (all[i]["method"] == method) out.push_back(all[i]);
        return out;
    }
    static int Coins() { return static_cast<int>(GameRecord::CoinsVolume()); }
    // A handle whose object has been destroyed counts as not active.
    static bool Active(const Weak<GameObject>& o) { return o && o->activeInHierarchy(); }

    // Callers turn rendering on and step once beforehand, so that there is a drawn frame to
    // capture.
    void SaveShot(const std::string& name) {
        fs::path dir = fs::path(BM_BINARY_DIR) / "e2e-shots";
        fs::create_directories(dir);
        auto shot = Capture();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(shot->SavePng(dir / name));
    }

    // A dialog opened by name over level 1 (display 1), as the first pass of two stars.
    template <class C>
    void OpenOverLevel1(const char* name, C context) {
        // Orders and display numbers differ: the tests pass order 6 to the page and expect it to
        // show level 1. The bridge is in place before the dialog opens, and the context is moved
        // into it, so it serves one call.
        StartGame();
        GameRecord::SetMaxPassedLevel(6);
        GameRecord::SetCurrentLevel(6);
        OpenLevel(1);
        AddAdBridge();
        DismissLevelGreeting();
        ASSERT_NE(DialogUtil::ShowDialogWithContext(name, std::move(context)), nullptr);
    }
    static WinPageDialogContext TwoStarWin() {
        return WinPageDialogContext(true, 40, 0, 2, false, false, false, GiftType::None, nullptr);
    }

    // The order number of level 2 in the changed config, set by StartWithLevel2At and compared
    // with the level the page was given.
    int order_ = 0;
};

TEST_F(ContinuePageTest, WinsBelowThreeStarsFromDisplayLevel20ShowTheContinuePage) {
    struct Case {
        int display, stars;
        bool shown;
    };
    // Each win at 20 shows the page: showing it sets the count back to 0. The last case, with
    // its picture, renders.
    for (Case c : {Case{20, 1, true}, Case{19, 2, false}, Case{20, 3, false}, Case{1, 2, false},
                   Case{20, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars at display " + std::to_string(c.display));
        StartWithLevel2At(c.display, c.stars);
        WinLevel2();
        MoreSolutionDialog2* page = Find<MoreSolutionDialog2>();
        if (!c.shown) {
            EXPECT_EQ(page, nullptr);
            EXPECT_NE(Find<WinPageDialog>(), nullptr);
            // The next case starts a new game in the same process, so a page left on the stack
            // would be found there by mistake.
            Dialog::ClearAllDialogs();
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Find<WinPageDialog>(), nullptr) << "the result page waits behind it";
        EXPECT_EQ(GameRecord::continueRetryCount, 0);
        ASSERT_TRUE(page->dialogContext);
        EXPECT_EQ(page->dialogContext->Level, order_);
        EXPECT_EQ(page->dialogContext->StarCount, c.stars);
        EXPECT_EQ(page->view.levelText->text, "LEVEL " + std::to_string(c.display));
        EXPECT_TRUE(page->view.starArea->gameObject()->activeSelf());
        // Stars are told apart by opacity, not by being active: an earned one has alpha 1 and a
        // missing one 0.
        EXPECT_EQ(page->view.starArea->star1->color.a, 1);
        EXPECT_EQ(page->view.starArea->star2->color.a, c.stars >= 2 ? 1 : 0);
        EXPECT_EQ(page->view.starArea->star3->color.a, 0);
        // The dimming panel fades in to 0.7.
        StepsFor(0.5f);
        EXPECT_NEAR(page->view.panelArea->color.a, 0.7f, 0.01f);
        // Without an Android side no video is ready: the button waits for one.
        EXPECT_FALSE(page->view.videoButton->IsInteractable());
        EXPECT_FALSE(Active(page->view.videoReadyImage));
        EXPECT_TRUE(Active(page->view.videoLoadingImage));

        Input::KeyDown(Key::Back);
        Steps(2);
        EXPECT_EQ(Find<MoreSolutionDialog2>(), page) << "the back key leaves the page open";
        EXPECT_EQ(Find<WinPageDialog>(), nullptr);
        if (c.display == 20 && c.stars == 2) {
            EnableRendering();
            Steps(1);
            SaveShot("continue_page.png");
        }
        Dialog::ClearAllDialogs();
    }
}

TEST_F(ContinuePageTest, AStarCountOfZeroHidesTheStarRow) {
    // The page's own star count is 0 although the result context inside it says two, so the row
    // must follow the page's number.
    OpenOverLevel1(MoreSolutionDialog2::kName, MoreSolutionDialog2Context(6, 0, TwoStarWin()));
    MoreSolutionDialog2* page = Find<MoreSolutionDialog2>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->view.starArea->gameObject()->activeSelf());
    EXPECT_EQ(page->view.levelText->text, "LEVEL 1");
}

TEST_F(ContinuePageTest, TheHintVideosOutcomeChoosesTheResultPageAndTheLevelCoinsAlwaysCome) {
    struct Case {
        const char* what;
        json showMessages;  // the ad layer's answer to showing the video
        bool decline;       // the player declines instead
        bool community;
    };
    // The reward message comes two frames before the close message. The second case has the close
    // alone, so it is the reward and not the end of the video that opens the community view.
    const Case cases[] = {
        {"rewarded", json::array({AdMessage("OnAdRewarded", 3), AdMessage("OnAdClosed", 5)}), false,
         true},
        {"closed without reward", json::array({AdMessage("OnAdClosed", 3)}), false, false},
        {"declined", json::array(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptHintVideo(true, c.showMessages);
        StartWithLevel2At(20, 2);
        Reg::Get().isRecordUserBehavior = true;
        WinLevel2();
        MoreSolutionDialog2* page = Find<MoreSolutionDialog2>();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->view.videoButton->IsInteractable());
        EXPECT_TRUE(Active(page->view.videoReadyImage));
        EXPECT_FALSE(Active(page->view.videoLoadingImage));
        // Taken just before the click, so the single event and single showAd expected below can
        // come only from it.
        size_t before = Calls().size();
        if (c.decline)
            page->view.continueBtn->onClick.Invoke();
        else
            page->view.videoButton->onClick.Invoke();
        std::string click = c.decline ? "continue_no_thxs" : "continue_video";
        EXPECT_EQ(CallsSince(before, "sendEvent").size(), 1u);
        for (auto& call : CallsSince(before, "sendEvent")) {
            // The level info joins the display number 20 and the real id 2, each padded to three
            // digits.
            EXPECT_EQ(call["args"][0], "user_behavior");
            EXPECT_EQ(call["args"][1], R"({"page":"continue","click_name":")" + click +
                                           R"(","level_info":"L020_002"})");
        }
        EXPECT_EQ(CallsSince(before, "showAd").size(), c.decline ? 0u : 1u);
        // The latest scripted message comes after 5 frames, so 20 steps are ample and a page that
        // fails to open cannot hang the test.
        for (int i = 0; i < 20 && !Find<WinPageDialog>(); ++i) Steps(1);
        WinPageDialog* result = Find<WinPageDialog>();
        ASSERT_NE(result, nullptr);
        // The old page leaves the stack a step after the new one appears.
        Steps(1);
        EXPECT_EQ(Find<MoreSolutionDialog2>(), nullptr) << "the continue page is gone";
        EXPECT_EQ(result->dialogContext->ShowGameCenter, c.community);
        EXPECT_EQ(result->dialogContext->StarCount, 2);
        if (c.community) {
            EXPECT_EQ(result->ShownStars(), 2) << "the community road shows the stars at once";
        }
        EXPECT_EQ(result->RewardCoin(), 15);
        // Four seconds give the reward time to be credited. The second look, after closing the
        // page, would catch a road that pays again on close and ends at 30.
        StepsFor(4);
        EXPECT_EQ(Coins(), 15) << "the level's coins, once, on every road";
        result->Close();
        StepsFor(2);
        EXPECT_EQ(Coins(), 15);
        // The hint video belongs to the page: the level underneath applied no hint.
        EXPECT_FALSE(GameController::Instance()->hasShownHint());
        for (auto& call : CallsSince(before, "sendEvent")) EXPECT_NE(call["args"][0], "hint");
        Dialog::ClearAllDialogs();
    }
}

TEST_F(ContinuePageTest, AVideoNotReadyAsksForOneAndALaterLoadMakesTheButtonWork) {
    ScriptHintVideo(false, json::array(), json::array({AdMessage("OnAdLoaded", 3)}));
    StartWithLevel2At(20, 1);
    WinLevel2();
    MoreSolutionDialog2* page = Find<MoreSolutionDialog2>();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->view.videoButton->IsInteractable());
    size_t before = Calls().size();
    // Called directly, since the button is not interactable and the answer to a click without a
    // video is what matters here.
    page->OnVideoButtonClicked();
    auto toasts = CallsSince(before, "showToast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]["args"][0], "Ads is not available, try again later.");
    auto loads = CallsSince(before, "loadAd");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["args"][0], 5);
    EXPECT_TRUE(CallsSince(before, "showAd").empty());
    // One step is short of the 3 frames the load message takes, so the button must still be off.
    // Four more steps bring it past that point.
    Steps(1);
    EXPECT_EQ(Find<MoreSolutionDialog2>(), page) << "the page stays";
    EXPECT_FALSE(page->view.videoButton->IsInteractable());
    Steps(4);
    EXPECT_TRUE(page->view.videoButton->IsInteractable()) << "the loaded video arrived";
    EXPECT_TRUE(Active(page->view.videoReadyImage));
    EXPECT_FALSE(Active(page->view.videoLoadingImage));
}

class CountdownPageTest : public ContinuePageTest {
protected:
    // The balance is set after the page has opened, so it does not depend on what opening the
    // level did to it. The result is null if the page is not on the stack.
    NewMoreSolutionDialog* Open(int style, float coins) {
        OpenOverLevel1(NewMoreSolutionDialog::kName,
                       NewMoreSolutionDialogContext(6, 2, style, TwoStarWin()));
        GameRecord::SetCoinsVolume(coins);
        return Find<NewMoreSolutionDialog>();
    }
    // The ring shows the share of the eight seconds that is left: 6 of 8 is 0.75.
    static float Fill(NewMoreSolutionDialog* d) { return d->countDownImage->fillAmount; }
};

TEST_F(CountdownPageTest, WithoutInputTheRingEmptiesOverEightSecondsIntoThePlainResultPage) {
    NewMoreSolutionDialog* dialog = Open(0, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->view.levelText->text, "Level 1") << "not upper-cased here";
    auto shown = CallsOf("sendRealTimeEvents");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["args"], json({"continue", "style_0", "show"}));
    StepsFor(2);
    EXPECT_NEAR(Fill(dialog), 0.75f, 0.01f);
    EnableRendering();
    Steps(1);
    SaveShot("countdown_page.png");
    // The rendered step above took a little time as well, so slightly less than two seconds brings
    // the total to about four and the ring to half.
    StepsFor(1.98f);
    EXPECT_NEAR(Fill(dialog), 0.5f, 0.01f);
    // Just short of eight seconds in all, the page must still be there. The next 0.2 seconds carry
    // it over the limit.
    StepsFor(3.9f);
    EXPECT_NE(Find<NewMoreSolutionDialog>(), nullptr);
    EXPECT_EQ(Find<WinPageDialog>(), nullptr);
    StepsFor(0.2f);
    WinPageDialog* result = Find<WinPageDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->dialogContext->ShowGameCenter);
    Steps(1);
    EXPECT_EQ(Find<NewMoreSolutionDialog>(), nullptr);
}

TEST_F(CountdownPageTest, TheShopClosingRunsTheCountdownFromEightUnlessAVideoShows) {
    struct Case {
        const char* what;
        int style;
        bool videoFirst;  // a shown video stopped the countdown before the shop
        bool restarts;
    };
    for (Case c : {Case{"style 0", 0, false, true}, Case{"style 1", 1, false, true},
                   Case{"style 0 after a video", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        // Scripted as ready but with no messages, so the shown video reports neither a reward nor
        // a close and the page stays as the click left it.
        if (c.videoFirst) ScriptHintVideo(true);
        NewMoreSolutionDialog* dialog = Open(c.style, 50);
        ASSERT_NE(dialog, nullptr);
        StepsFor(3);
        // Style 1 opens with its countdown standing still, so after three seconds it still has 8
        // left while style 0 has 5.
        EXPECT_EQ(dialog->IsCountDownStopped(), c.style == 1);
        float left = dialog->CountDownTime();
        EXPECT_NEAR(left, c.style == 1 ? 8 : 5, 0.05f);
        if (c.videoFirst) {
            size_t before = Calls().size();
            dialog->view.videoButton->onClick.Invoke();
            EXPECT_EQ(CallsSince(before, "showAd").size(), 1u);
            EXPECT_TRUE(dialog->IsCountDownStopped());
            // The ring is emptied although the time left keeps its value, which is compared again
            // after the shop.
            EXPECT_EQ(Fill(dialog), 0);
        }
        // 50 coins are short of 200: the shop opens and the countdown waits.
        dialog->OnUseCoinButtonClicked();
        EXPECT_TRUE(ShopDialog::Showing());
        EXPECT_TRUE(dialog->IsCountDownStopped());
        EXPECT_EQ(Coins(), 50);
        // Two seconds with the shop open must not be taken from the countdown.
        StepsFor(2);
        EXPECT_NEAR(dialog->CountDownTime(), left, 0.01f);
        Find<ShopDialog>()->Close();
        Steps(1);
        // A countdown stopped by a video stays stopped when the shop closes. The other two start
        // running, even style 1, which had not run before.
        EXPECT_EQ(dialog->IsCountDownStopped(), !c.restarts);
        // Had style 0 gone on from its remaining 5 seconds, the page would be gone by now. At 8.2
        // seconds after the restart the result page must be open.
        StepsFor(7.9f);
        ASSERT_EQ(Find<NewMoreSolutionDialog>(), dialog) << "eight full seconds, or none";
        StepsFor(0.3f);
        EXPECT_EQ(Find<WinPageDialog>() != nullptr, c.restarts);
        EXPECT_EQ(Time::timeScale(), 1) << "the shop let time run again";
        Dialog::ClearAllDialogs();
    }
}

TEST_F(CountdownPageTest, PayingTwoHundredCoinsOpensTheCommunityViewWithoutAChallengeRevive) {
    NewMoreSolutionDialog* dialog = Open(0, 500);
    ASSERT_NE(dialog, nullptr);
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    ASSERT_NE(challenges, nullptr);
    // Kept from before the payment, so the check does not depend on what the counter starts at.
    int revives = challenges->continueCount;
    StepsFor(1);
    dialog->OnUseCoinButtonClicked();
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(challenges->continueCount, revives) << "a normal level's payment is no revive";
    Steps(1);
    WinPageDialog* result = Find<WinPageDialog>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->dialogContext->ShowGameCenter);
    EXPECT_EQ(Find<NewMoreSolutionDialog>(), nullptr);
    StepsFor(4);
    // 500 less the 200 paid is 300, and the level's 15 coins make 315.
    EXPECT_EQ(Coins(), 315) << "the level coins come on top";
    // Together with the earlier waits this passes the eight seconds of the original countdown,
    // which would have opened a second result page had it gone on.
    StepsFor(8);
    EXPECT_EQ(Find<WinPageDialog>(), result) << "the stopped countdown opens nothing more";
}

TEST_F(ContinuePageTest, ThePassLevelNoticeStopsPlayAndLeadsToTheLevelListOnlyWhenDismissed) {
    struct Case {
        const char* what;  // how it goes: "button", "back key" or "scene change"
        const char* scene;
    };
    for (Case c : {Case{"back key", "LevelList"}, Case{"scene change", "Home"},
                   Case{"button", "LevelList"}}) {
        SCOPED_TRACE(c.what);
        StartGame();
        // Level 7 is both the last passed and the current one, and is the target the level list
        // must be given when the notice is dismissed.
        GameRecord::SetMaxPassedLevel(7);
        GameRecord::SetCurrentLevel(7);
        OpenLevel(2);
        while (Dialog::TryCloseDialog()) Steps(1);
        StepsFor(0.5f);
        auto* notice = dynamic_cast<PassLevelReminderDialog*>(
            DialogUtil::ShowDialog("PassLevelReminderDialog"));
        ASSERT_NE(notice, nullptr);
        EXPECT_FALSE(notice->isGoNextLevel);
        EXPECT_EQ(Time::timeScale(), 0);
        // Time is stopped for play, yet the notice must finish growing to full size, so its
        // entrance cannot depend on the scaled clock.
        StepsFor(0.6f);
        EXPECT_FLOAT_EQ(notice->dialogContainer->transform().localScale().x, 1);
        if (std::string(c.what) == "button") {
            EnableRendering();
            Steps(1);
            SaveShot("pass_level_reminder.png");
            notice->OnCloseClicked();
        } else if (std::string(c.what) == "back key") {
            Input::KeyDown(Key::Back);
        } else {
            // The scene goes away under the notice without a dismissal. Staying on Home shows that
            // destroying the notice does not itself lead to the level list.
            ASSERT_TRUE(LoadScene("Home"));
        }
        // Leaves room for the closing and the change of scene before asking which scene is active.
        StepsFor(1.5f);
        EXPECT_EQ(World::Get().activeSceneName(), c.scene);
        EXPECT_EQ(Time::timeScale(), 1);
        if (std::string(c.scene) == "LevelList") {
            EXPECT_EQ(SceneNavigator::mTargetLevel, 7);
            EXPECT_FALSE(SceneNavigator::mIsForward);
        }
        Dialog::ClearAllDialogs();
        // The target level and direction are static, so without this the next case could pass on
        // values left by the one before.
        SceneNavigator::ResetForTests();
    }
}

}  // namespace
}  // namespace bm
