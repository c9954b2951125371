// The end of an attempt on the test levels: what a win raises and stores, the stars, the page
// that follows after the delay (result page, continue page, next tutorial level), the reload
// after a fail, the interstitial with the bundle offer, and the ball's contact rules.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/cache_util.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/save_records.h"
#include "data/star_infos.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/template/component_registry.h"
#include "framework/dialogs/dialog.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "level/more_solution_dialog2_context.h"
#include "level/testing/level_fixture.h"
#include "level/win_page_dialog_context.h"
#include "platform/android_ad_bridge.h"

namespace bm {
namespace {

// Result and continue pages that remember what they were opened with.
struct RecordingWinPage : TypedDialog<WinPageDialogContext> {
    // Shared by all pages of this type, so the list outlives the page that filled it. It also
    // outlives a test, which is why SetUp clears it.
    static inline std::vector<WinPageDialogContext> shown;
    void Show() override {
        // Stores a copy, so a test can read the values after the dialog and its context are gone.
        shown.push_back(*dialogContext);
        TypedDialog::Show();
    }
};
// Keeps a list of its own, so a test can tell which of the two pages opened and that the other one
// did not.
struct RecordingContinuePage : TypedDialog<MoreSolutionDialog2Context> {
    static inline std::vector<MoreSolutionDialog2Context> shown;
    void Show() override {
        shown.push_back(*dialogContext);
        TypedDialog::Show();
    }
};

// Stands in for the bundle offer, which the game does not ship yet.
struct RecordingBundleOffer : Dialog {};

// Runs whole attempts on the test levels and listens to the event bus. The trace sink notes each
// event's type in order and, for "game_over", the time and the outcome. Tests first wait for that
// event with RunUntilGameOver and then step to set times after it, because the pages, the ad and
// the reload are all due at a delay from it.
class LevelEndTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ComponentRegistry::Register<RecordingWinPage>("RecordingWinPage");
        ComponentRegistry::Register<RecordingContinuePage>("RecordingContinuePage");
        ComponentRegistry::Register<RecordingBundleOffer>("RecordingBundleOffer");
        RecordingWinPage::shown.clear();
        RecordingContinuePage::shown.clear();
        // Puts the counters back to their start, so that a failCount or retryCount of 1 comes from
        // the running test alone.
        UserBehaviour::Instance() = UserBehaviour{};
        AppEventDispatcher::SetTraceSink(
            [this](const std::string& type, const std::string&, const nlohmann::json& payload) {
                events_.push_back(type);
                // A later "game_over" overwrites the time and the outcome, so both belong to the
                // latest one.
                if (type == EventName::EVENT_GAME_OVER) {
                    gameOverAt_ = Time::time();
                    outcome_ = payload.get<bool>();
                }
            });
    }

    // Steps until "game_over" went out; false when it never did within the time.
    bool RunUntilGameOver(float seconds = 8) {
        // One step is 0.02 s, so the default of 8 s allows 400 steps. An end noted earlier stops
        // the loop at once, so a test with several attempts has to set gameOverAt_ back to -1
        // before each.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f) && gameOverAt_ < 0; ++i) Steps(1);
        return gameOverAt_ >= 0;
    }
    // Steps until this many seconds have passed since "game_over".
    void RunUntilAfterGameOver(double seconds) {
        while (Time::time() < gameOverAt_ + seconds - 1e-6) Steps(1);
    }
    // A stroke of 2.05 units on the floor's left half: 20 ink units.
    void DrawTwentyUnits() {
        // Six points 0.41 apart make five pieces, 5 * 0.41 = 2.05. The 20 ink units lie between
        // the three-star ink of 10 and the two-star ink of 30, so a win with this stroke earns two
        // stars.
        Stroke({{-1, -6}, {-0.59f, -6}, {-0.18f, -6}, {0.23f, -6}, {0.64f, -6}, {1.05f, -6}});
    }
    // Records and pages count levels by their order, while scenes are opened by real id; tests
    // convert before they compare.
    static int Order(int realId) { return GameRecord::GetOrderById(realId); }
    // Finds the first event of that name. A missing one gives the list's size, which is beyond
    // every real place, so a check that it came earlier fails.
    size_t IndexOf(const std::string& name) const {
        for (size_t i = 0; i < events_.size(); ++i)
            if (events_[i] == name) return i;
        return events_.size();
    }

    std::vector<std::string> events_;
    // In seconds of game time; -1 means no end yet. RunUntilAfterGameOver counts from here, so it
    // makes sense only once an end was seen.
    double gameOverAt_ = -1;
    // Has a meaning only while gameOverAt_ is not negative.
    bool outcome_ = false;
};

TEST_F(LevelEndTest, AWinStoresTheStarsAndOpensTheResultPageAfterTheDelay) {
    StartData(Config(1));
    OpenLevel();
    // A tap uses no ink, so this win earns the full three stars.
    Tap({-2, -2});
    ASSERT_TRUE(RunUntilGameOver());
    EXPECT_TRUE(outcome_);
    ASSERT_LT(IndexOf("show_star_win"), IndexOf("game_over")) << "the star hears of the win first";
    EXPECT_TRUE(Ball::Instance()->isFinish);
    EXPECT_FALSE(GameObject::Find("Painter")) << "no strokes once the attempt is decided";

    int order = Order(kLevelId);
    EXPECT_EQ(GameRecord::GetLevelStar(order), 3);
    EXPECT_EQ(GameRecord::MaxPassedLevel(), order);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NewMaxPassedLevel, 0), order);
    // Loads the progress file again, so the stars are shown to be saved and not just held in
    // memory.
    auto stored = CacheUtil<StarInfos>::Load(GameRecord::progressFileName);
    ASSERT_TRUE(stored);
    // The file's list is indexed by slot, which depends on the order and on the number of tutorial
    // levels. The next check keeps the index within the list.
    size_t slot = static_cast<size_t>(StarInfos::Slot(order, GameRecord::TutorialLevelCount()));
    ASSERT_LT(slot, stored->starNumPerLevel.size());
    EXPECT_EQ(stored->starNumPerLevel[slot], 3);

    auto lf = CallsOf("sendEvent");
    ASSERT_FALSE(lf.empty());
    EXPECT_EQ(lf[0]["args"][0], "lf");
    // Compared as text, so the order of the keys and the form of the numbers, such as 50.0, count
    // too.
    EXPECT_EQ(lf[0]["args"][1],
              R"({"ink_used":0,"level_name":"L001_901","total_ink_used":0,"retry_times":1,)"
              R"("star_level":3,"use_hint_count":0,"coin_volume":50.0,"pass_count":1,)"
              R"("pass_total_ink":0})");

    RunUntilAfterGameOver(1.18);
    EXPECT_TRUE(RecordingWinPage::shown.empty()) << "the page waits hitDuration + 1.2 s";
    // The checks at 1.18 s and 1.22 s close in on the opening from both sides, two steps apart.
    RunUntilAfterGameOver(1.22);
    ASSERT_EQ(RecordingWinPage::shown.size(), 1u);
    const WinPageDialogContext& page = RecordingWinPage::shown[0];
    EXPECT_TRUE(page.IsWin);
    EXPECT_EQ(page.StarCount, 3);
    // The best result before this win: it stays 0 although three stars are already stored by now.
    EXPECT_EQ(page.HistoryHighStar, 0);
    EXPECT_EQ(page.UsedInkVolumn, 0);
    EXPECT_FLOAT_EQ(page.EndDuration, 0.5f);
    EXPECT_FALSE(page.IsShowIntAd);
    EXPECT_FALSE(page.IsHideSuperBundleEntry);
    EXPECT_TRUE(RecordingContinuePage::shown.empty());
}

TEST_F(LevelEndTest, StarsComeFromTheInkAgainstTheLevelsTwoAndThreeStarInk) {
    struct Case {
        int ink;
        int linesLimit;
        int inkLimit;
        int hintSteps;
        bool showHint;
        int stars;
    };
    // Two-star ink 30, three-star ink 10.
    const Case cases[] = {
        {0, 0, 0, 0, false, 3},   {10, 0, 0, 0, false, 3}, {11, 0, 0, 0, false, 2},
        {30, 0, 0, 0, false, 2},  {31, 0, 0, 0, false, 1}, {90, 2, 0, 0, false, 3},
        {90, 0, 50, 0, false, 3}, {90, 0, 0, 1, false, 3}, {90, 0, 0, 0, true, 3},
    };
    StartData(Config(1));
    OpenLevel();
    GameController& controller = *GameController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ink " << c.ink);
        // Each case sets all five inputs, so nothing is left over from the case before. No attempt
        // is played; CountStars works from these fields.
        controller.inkUsed = c.ink;
        controller.limitedPens = c.linesLimit;
        controller.limitedInk = c.inkLimit;
        controller.LevelHintsGainSteps = c.hintSteps;
        controller.isShowHint = c.showHint;
        // Both bounds are inclusive: 10 ink still gives three stars and 11 two, 30 gives two and
        // 31 one. With 90 ink, a line limit, an ink limit, a gained hint step or a shown hint is
        // each enough for three.
        EXPECT_EQ(controller.CountStars(), c.stars);
    }
}

TEST_F(LevelEndTest, ATwoStarWinGoesToTheResultPageBelowTheContinuePagesLevels) {
    StartData(Config(1));
    OpenLevel();
    DrawTwentyUnits();
    ASSERT_TRUE(RunUntilGameOver());
    RunUntilAfterGameOver(1.25);
    ASSERT_EQ(RecordingWinPage::shown.size(), 1u);
    EXPECT_EQ(RecordingWinPage::shown[0].StarCount, 2);
    EXPECT_EQ(RecordingWinPage::shown[0].UsedInkVolumn, 20);
    EXPECT_EQ(GameRecord::GetLevelStar(Order(kLevelId)), 2);
    // No continue page was due, so nothing is left counted for one.
    EXPECT_EQ(GameRecord::continueRetryCount, 0);
}

TEST_F(LevelEndTest, ATwoStarWinFromDisplayLevelTwentyOpensTheContinuePage) {
    // Same level and same stroke as in the test before; only the display level differs, and with
    // it the page that follows.
    StartData(Config(20));
    OpenLevel();
    DrawTwentyUnits();
    ASSERT_TRUE(RunUntilGameOver());
    RunUntilAfterGameOver(1.25);
    EXPECT_TRUE(RecordingWinPage::shown.empty());
    ASSERT_EQ(RecordingContinuePage::shown.size(), 1u);
    const MoreSolutionDialog2Context& page = RecordingContinuePage::shown[0];
    EXPECT_EQ(page.Level, Order(kLevelId));
    EXPECT_EQ(page.StarCount, 2);
    // The continue page carries the result page's values along with its own.
    EXPECT_EQ(page.WinContext.UsedInkVolumn, 20);
    EXPECT_EQ(GameRecord::continueRetryCount, 0) << "counted for this page, then cleared";
}

TEST_F(LevelEndTest, AFailOnANormalLevelReloadsTheSceneAfterTheDelay) {
    StartData(Config(1));
    OpenLevel(kLevelId + 1);  // the ledge leans towards the hazard
    // Turns false when the controller is destroyed. The reloaded scene has a new controller, so
    // this reference is what shows that a reload took place.
    Weak<GameController> before = GameController::Instance();
    Tap({2, -2});
    ASSERT_TRUE(RunUntilGameOver());
    EXPECT_FALSE(outcome_);
    EXPECT_FALSE(GameObject::Find("Level/Ball")) << "the ball is gone";
    GameObject* burst = GameObject::Find("FailBurst");
    ASSERT_NE(burst, nullptr) << "the fail burst plays where the ball was";
    EXPECT_NEAR(burst->transform().position().x, -5.1f, 0.1f);
    Weak<GameObject> burstRef = burst;
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::IsFirstFail, false)) << "display level 2";
    EXPECT_EQ(UserBehaviour::Instance().failCount, 1);

    RunUntilAfterGameOver(1.02);
    EXPECT_FALSE(burstRef) << "the burst goes after 1 s";
    RunUntilAfterGameOver(1.45);
    EXPECT_TRUE(before) << "the restart waits hitDuration + 1.2 s and then 0.3 s";
    // 1.2 + 0.3 = 1.5 s, which the checks at 1.45 s and 1.55 s enclose.
    RunUntilAfterGameOver(1.55);
    EXPECT_FALSE(before);
    ASSERT_NE(GameController::Instance(), nullptr);
    // The same level comes back: 902 is kLevelId + 1.
    EXPECT_EQ(World::Get().activeSceneName(), "Level902");
    EXPECT_TRUE(GameObject::Find("Level/Ball"));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());
    EXPECT_TRUE(RecordingWinPage::shown.empty());
    EXPECT_TRUE(RecordingContinuePage::shown.empty());
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(LevelEndTest, TutorialLevelsMoveOnWithoutPagesExceptAfterTheChaptersLast) {
    struct Case {
        int place;
        int openId;
        const char* nextScene;  // null: the result page shows
    };
    const Case cases[] = {
        {3, kLevelId, "Level902"},      // a win opens the next tutorial level
        {3, kLevelId + 1, "Level902"},  // a fail opens the same one again
        {5, kLevelId, nullptr},         // the chapter's last level shows the result page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "place " << c.place << ", level " << c.openId);
        // Without this reset the next StartData would meet the startup state of the case before.
        GameDataStartup::ResetForTests();
        StartData(TutorialConfig(c.place));
        RecordingWinPage::shown.clear();
        // Otherwise RunUntilGameOver would return at once with the end of the last case.
        gameOverAt_ = -1;
        OpenLevel(c.openId);
        Tap({2, -2});
        ASSERT_TRUE(RunUntilGameOver());
        Weak<GameController> before = GameController::Instance();
        // Enough for the 1.2 s delay but short of 1.5 s: a failed tutorial level comes back
        // without the extra 0.3 s that a normal level takes.
        RunUntilAfterGameOver(1.25);
        if (c.nextScene) {
            EXPECT_FALSE(before);
            EXPECT_EQ(World::Get().activeSceneName(), c.nextScene);
            EXPECT_TRUE(RecordingWinPage::shown.empty());
        } else {
            // The result page opens over the level, whose scene stays loaded.
            EXPECT_TRUE(before);
            EXPECT_EQ(RecordingWinPage::shown.size(), 1u);
        }
        // Clears the result page of the last case, so that no case leaves a dialog to the next.
        Dialog::ClearAllDialogs();
    }
}

TEST_F(LevelEndTest, AnInterstitialAfterAWinBringsTheBundleOfferAndTheResultPage) {
    // The scripted answers say that an ad is ready and that the bundle guide has not been shown
    // yet; the test's ad and offer rest on these two.
    StartScript(R"({"answers": [
        {"class": "KorvelAdBridge", "method": "isAdLoadedWhenShow", "answer": true},
        {"class": "KorvelPlayerActivity", "method": "isSuperBundleGuideShow", "answer": false}]})");
    StartData(Config(20));
    // Set before the level opens, since opening it already adds one.
    GameRecord::retryCount = 0;
    OpenLevel();
    EXPECT_EQ(GameRecord::retryCount, 1) << "the level's start counted";
    GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    DrawTwentyUnits();
    ASSERT_TRUE(RunUntilGameOver());
    // Whether an ad is due is settled when the attempt ends, about a second before it is shown.
    EXPECT_TRUE(GameController::Instance()->gameOverRecord()->isShowIntAd);
    RunUntilAfterGameOver(1.02);
    auto shows = CallsOf("showAd");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["args"][0], 2);
    // Loaded once at the level's start, so that it was ready when due, and again after the show.
    std::vector<std::string> adCalls;
    // Puts both kinds of call in one list, since separate counts would not show that the second
    // load comes after the show.
    for (auto& call : Calls())
        if (call["method"] == "loadAd" || call["method"] == "showAd")
            adCalls.push_back(call["method"].get<std::string>() + " " + call["args"][0].dump());
    EXPECT_EQ(adCalls, (std::vector<std::string>{"loadAd 2", "showAd 2", "loadAd 2"}));
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::NoAdsEnteryInWinPage, false));
    EXPECT_EQ(GameRecord::retryCount, 0);

    RunUntilAfterGameOver(1.25);
    // The same two-star win at display level 20 leads to the continue page when no ad is shown.
    ASSERT_EQ(RecordingWinPage::shown.size(), 1u) << "the bundle offer skips the continue page";
    EXPECT_TRUE(RecordingContinuePage::shown.empty());
    EXPECT_EQ(RecordingWinPage::shown[0].StarCount, 2);
    EXPECT_TRUE(RecordingWinPage::shown[0].IsShowIntAd);
    EXPECT_TRUE(RecordingWinPage::shown[0].IsHideSuperBundleEntry);
    // At 1.25 s the result page is open but the offer is not, so the guide is not marked as shown
    // yet.
    EXPECT_TRUE(CallsOf("setSuperBundleGuideShow").empty());

    RunUntilAfterGameOver(2.05);
    auto stack = Dialog::StackEntries();
    ASSERT_FALSE(stack.empty());
    // The last entry of the stack is the dialog on top, so the offer lies over the result page.
    EXPECT_NE(dynamic_cast<RecordingBundleOffer*>(stack.back()), nullptr);
    EXPECT_EQ(CallsOf("setSuperBundleGuideShow").size(), 1u);
}

TEST_F(LevelEndTest, TheBallsContactsFollowTheTagRules) {
    struct Case {
        const char* tag;
        bool trigger;
        // Empty when the contact must leave the attempt running, as for a solid "HiddenDanger",
        // which fails the ball only as a trigger, while "Danger" does so either way.
        std::string outcome;  // "win", "fail", "" for none
    };
    const Case cases[] = {
        {"Finish", true, "win"},     {"Finish", false, "win"},  {"FinishStickman", true, "win"},
        {"Danger", true, "fail"},    {"Danger", false, "fail"}, {"HiddenDanger", true, "fail"},
        {"HiddenDanger", false, ""}, {"Ground", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << (c.trigger ? " trigger" : " solid"));
        StartData(Config(1));
        // Set back for each case, or the end of the last one would pass for this one's.
        gameOverAt_ = -1;
        OpenLevel();
        // A pad a little down the ledge from the ball, tagged for the case.
        GameObject* pad = GameObject::Create("Pad");
        pad->SetTag(c.tag);
        pad->transform().SetPosition({-3.0f, 2.9f});
        auto* box = pad->AddComponent<BoxCollider2D>();
        box->SetSize({0.4f, 1.2f});
        box->SetIsTrigger(c.trigger);
        Tap({2, -2});
        // Time enough for the ball to roll to the pad. The cases without an outcome also need
        // nothing else in the level to end the attempt within it.
        bool over = RunUntilGameOver(1.5f);
        if (c.outcome.empty()) {
            EXPECT_FALSE(over);
        } else {
            ASSERT_TRUE(over);
            EXPECT_EQ(outcome_, c.outcome == "win");
        }
        // Leaves the level, so that its pad is gone before the next case adds another.
        LoadScene("Sample");
    }
}

TEST_F(LevelEndTest, ProtectedTheBallSurvivesDangerUntilItsGraceEndsWhileTouching) {
    StartData(Config(1));
    OpenLevel();
    auto pad = [](const char* name, float x, bool trigger) {
        GameObject* o = GameObject::Create(name);
        o->SetTag("Danger");
        o->transform().SetPosition({x, 2.9f});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->SetSize({0.4f, 1.2f});
        box->SetIsTrigger(trigger);
    };
    // The ball meets the zone first and rolls through it, as it is a trigger; the solid wall
    // further on stops it and keeps it in touch.
    pad("DangerZone", -3.2f, true);
    pad("DangerWall", -2.4f, false);
    Ball::Instance()->StartProtect();
    Tap({2, -2});
    // The ball passes the zone and rolls against the wall at about 1.1 s.
    EXPECT_FALSE(RunUntilGameOver(1.2f)) << "both dangers met within the grace period";
    Advance(5);
    EXPECT_FALSE(RunUntilGameOver(0.1f)) << "5 s are still protected";
    // The grace ends between 5 s and 6 s. The ball first touched the wall while protected, so the
    // fail has to come from the lasting contact and not from a new one.
    Advance(1);
    // Still pressing against the wall (a body at rest gets no stay calls).
    ASSERT_TRUE(RunUntilGameOver(0.1f)) << "touching the wall fails once the grace is over";
    EXPECT_FALSE(outcome_);
}

TEST_F(LevelEndTest, TriggersOfTheLevelWorkOnce) {
    StartData(Config(1));
    OpenLevel();
    std::vector<std::string> gravity, ghosts;
    int eraserGuides = 0;
    // Writes through pointers into the test's own variables, so that one object can collect three
    // kinds of event.
    struct Listener {
        std::vector<std::string>* gravity;
        std::vector<std::string>* ghosts;
        int* eraser;
        void Gravity(const AppEvent<std::string>& e) { gravity->push_back(e.data()); }
        void Ghost(const AppEvent<std::string>& e) { ghosts->push_back(e.data()); }
        void Eraser(const AppEvent<>&) { ++*eraser; }
    } listener{&gravity, &ghosts, &eraserGuides};
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::EVENT_ACTIVE_GRAVITY, &listener, &Listener::Gravity);
    bus.AddEventListener(EventName::EVENT_ACTIVE_GHOST, &listener, &Listener::Ghost);
    bus.AddEventListener(EventName::EVENT_SHOW_ERASER_GUIDE, &listener, &Listener::Eraser);
    // Coins are compared with the total before the run, so what the player already owned does not
    // matter.
    float coinsBefore = GameRecord::CoinsVolume();
    // Triggers stacked on the ball's way down the ledge.
    struct Spot {
        const char* name;
        const char* tag;
        float x;
    };
    for (Spot s :
         {Spot{"CrateTrigger", "GravityTrigger", -3.2f},
          Spot{"GhostTrigger1", "GhostGround", -2.6f},
          Spot{"EraserTrigger", "EraserGuideTrigger", -2.0f}, Spot{"Coin", "Coin", -1.4f}}) {
        GameObject* o = GameObject::Create(s.name);
        o->SetTag(s.tag);
        o->transform().SetPosition({s.x, 3.1f});
        auto* box = o->AddComponent<BoxCollider2D>();
        // The triggers are 0.6 apart and 0.3 wide, which leaves a gap of 0.3 between neighbours;
        // the ball enters them one after another.
        box->SetSize({0.3f, 1.5f});
        box->SetIsTrigger(true);
    }
    Tap({2, -2});
    StepsFor(2.5f);
    // Comparing the whole list checks the name and also that the event came a single time.
    EXPECT_EQ(gravity, std::vector<std::string>{"CrateTrigger"});
    EXPECT_EQ(ghosts, std::vector<std::string>{"GhostTrigger1"});
    EXPECT_EQ(eraserGuides, 1);
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), coinsBefore + 5);
    for (const char* name : {"CrateTrigger", "GhostTrigger1", "EraserTrigger"}) {
        GameObject* o = GameObject::Find(name);
        ASSERT_NE(o, nullptr) << name << ": only the collider goes";
        // With the collider gone, the object cannot be touched again, which is how a trigger works
        // just once.
        EXPECT_EQ(o->GetComponent<BoxCollider2D>(), nullptr) << name;
    }
    EXPECT_FLOAT_EQ(GameObject::Find("Level/Crate")->GetComponent<Rigidbody2D>()->gravityScale(),
                    1);
    // The listener lives in this test, so the dispatcher must drop its address, with the same
    // method as at the adding, before the test ends.
    bus.RemoveEventListener(EventName::EVENT_ACTIVE_GRAVITY, &listener, &Listener::Gravity);
    bus.RemoveEventListener(EventName::EVENT_ACTIVE_GHOST, &listener, &Listener::Ghost);
    bus.RemoveEventListener(EventName::EVENT_SHOW_ERASER_GUIDE, &listener, &Listener::Eraser);
}

TEST_F(LevelEndTest, GravityChangesReachTheBallTheListedBodiesAndEveryLine) {
    StartData(Config(1));
    OpenLevel();
    // With gravity triggers in the level, the listed bodies wait for theirs.
    GameObject::Create("GravityTriggerContainer");
    auto* crate = GameObject::Find("Level/Crate")->GetComponent<Rigidbody2D>();
    Stroke({{-2, -2}, {-1.5f, -2}});
    EXPECT_FLOAT_EQ(crate->gravityScale(), 0);
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    // A trigger belongs to the body whose name its own name starts with: "Crate_trigger" reaches
    // Crate, "Boat_trigger" no body here.
    bus.DispatchEventWith(EventName::EVENT_ACTIVE_GRAVITY, std::string("Boat_trigger"));
    EXPECT_FLOAT_EQ(crate->gravityScale(), 0) << "no body's name begins the trigger's";
    bus.DispatchEventWith(EventName::EVENT_ACTIVE_GRAVITY, std::string("Crate_trigger"));
    EXPECT_FLOAT_EQ(crate->gravityScale(), 1);

    // Unlike the trigger event, this one names no body: the ball, the crate and the line already
    // drawn all take -0.5, the crate in place of the 1 it just got.
    bus.DispatchEventWith(EventName::EVENT_CHANGE_GRAVITY_SCALE, -0.5f);
    auto* ball = Ball::Instance()->MyRigidBody.Get();
    auto* line = GameObject::FindGameObjectsWithTag("Line")[0]->GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(ball->gravityScale(), -0.5f);
    EXPECT_FLOAT_EQ(crate->gravityScale(), -0.5f);
    EXPECT_FLOAT_EQ(line->gravityScale(), -0.5f);
    // Drawn after the event, which is not sent again, so the new line has to get its gravity
    // another way.
    Stroke({{2, -2}, {2.5f, -2}});
    auto lines = GameObject::FindGameObjectsWithTag("Line");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1]->GetComponent<Rigidbody2D>()->gravityScale(), -0.5f)
        << "a later line takes the ball's gravity";
}

TEST_F(LevelEndTest, RestartReloadsWithTheHintButNotOnceTheAttemptIsDecided) {
    StartData(Config(1));
    OpenLevel();
    Stroke({{-2, -2}, {-1.5f, -2}});
    // Stands for a hint gained during the attempt; the restart has to carry it over to the
    // reloaded level.
    GameController::Instance()->LevelHintsGainSteps = 1;
    Weak<GameController> first = GameController::Instance();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_RESTART_GAME);
    Steps(1);
    EXPECT_FALSE(first) << "a restart is a reload";
    EXPECT_TRUE(SceneNavigator::mShowHint) << "the reload shows the hint at once";
    // The restart went through the bus without a fail, and it is counted as a retry.
    EXPECT_EQ(UserBehaviour::Instance().retryCount, 1);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Line").empty());

    Weak<GameController> second = GameController::Instance();
    // Decides the attempt by hand, with no run of the ball, right before the restart is asked for.
    Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_GAME_OVER, true);
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_RESTART_GAME);
    // The reload above took one step, so after two it would have shown. The pages after a win are
    // still far off.
    Steps(2);
    EXPECT_TRUE(second) << "a decided attempt does not restart";
}

}  // namespace
}  // namespace bm
