// The offers and controls around a shipped level: the floating hint at its attempts with its
// ring, the skip button after a restart with the hint, the restart's counts, the reward badge
// above the goal, a level's own guide, the eraser guide and what a level loads at its start.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "level/offers/float_hint_anim.h"
#include "level/offers/float_hint_progress_anim.h"
#include "tests/hint_offers_fixture.h"

namespace bm {
namespace {

// Places on the screen where the level's buttons lie. The tests tap there instead of calling the
// handlers, so a button that moves in the layout needs its numbers changed here too.
constexpr float kRestartX = 240, kRestartY = 100;
constexpr float kSkipX = 960, kSkipY = 1660;

// Plays shipped levels through real taps and checks three things: the state of the controller and
// its offers, the counts in UserBehaviour, and the events that reached the Android side.
class LevelOffersTest : public HintOffersFixture {
protected:
    // Taps there and steps until a scene has been loaded.
    bool TapAndWaitForLoad(float x, float y) {
        // The count is taken before the tap, as the load may follow at once. Scene names would not
        // do, because a restart loads the scene that is already open.
        long loads = World::Get().sceneLoadCount();
        TapPixel(x, y);
        // The wait is bounded, so a tap that hits nothing gives false after 300 steps and does not
        // hang the test.
        for (int i = 0; i < 300; ++i) {
            if (World::Get().sceneLoadCount() > loads) {
                // One more step lets the new scene's objects run before a caller looks at them.
                Steps(1);
                return true;
            }
            Steps(1);
        }
        return false;
    }
    // Returns the controller of the reloaded scene, or null when no load followed the tap.
    // Pointers taken before the call belong to the old scene and must be replaced by the result.
    GameController* Restart() {
        if (!TapAndWaitForLoad(kRestartX, kRestartY)) return nullptr;
        Steps(2);
        return GameController::Instance();
    }
    // The parameter texts of the named events sent, in their members' order.
    std::vector<nlohmann::ordered_json> EventsNamed(const std::string& name) {
        // The ordered kind of JSON keeps the members as they were sent, so dump() can be compared
        // with a literal text, order included.
        std::vector<nlohmann::ordered_json> out;
        // The second argument of a recorded call is itself a text holding JSON, so it is taken out
        // as a string and parsed once more.
        for (auto& call : CallsOf("sendEvent"))
            if (call["args"][0] == name)
                out.push_back(nlohmann::ordered_json::parse(call["args"][1].get<std::string>()));
        return out;
    }
    static GameObject* SkipButtonObject() {
        // Searching from the parent also finds the button while it is hidden, and the tests need
        // it before it appears.
        return GameObject::Find("LevelUI")->FindChild("SkipButton");
    }
};

TEST_F(LevelOffersTest, AfterTheFirstFailedAttemptTheFloatingHintCountsDownAndATapUsesIt) {
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->floatHintAnim.Get(), nullptr);
    EXPECT_FALSE(controller->floatHintContainer->activeSelf()) << "not on the first attempt";

    controller = Restart();
    ASSERT_NE(controller, nullptr);
    // The count is 1 because the restart ended one attempt; the offer appears with it.
    EXPECT_EQ(UserBehaviour::Instance().GetRetryCountForShowHint(controller->currentLevel), 1);
    FloatHintAnim* bubble = controller->floatHintAnim.Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->isHintFree);
    EXPECT_TRUE(UserBehaviour::Instance().IsFloatHintShow());

    // It flies in, fades its ring and label in, and then runs the ring down on real time.
    StepsFor(1.95f);
    ASSERT_TRUE(bubble->countDownActive);
    UiImage* ring = bubble->countDownImage.Get();
    ASSERT_NE(ring, nullptr);
    // The entrance takes about 1.9 s, so some 0.05 s of the ten-second countdown has run, which
    // leaves the ring at about 0.995.
    EXPECT_NEAR(ring->fillAmount, 1, 0.02f);
    EXPECT_TRUE(bubble->text->gameObject()->activeSelf()) << "the free label";
    EXPECT_FALSE(bubble->cointText->gameObject()->activeSelf());
    Vec3 at = bubble->transform().position();
    GameObject* target = GameObject::Find("LevelUI")->FindChild("NavBar/FloatHintTarget");
    // Just x is compared: the bubble must have arrived in the column of its target in the bar.
    EXPECT_NEAR(at.x, target->transform().position().x, 1e-3);
    // The hold stops the play time. A countdown on scaled time would stand still during the next
    // five seconds.
    PauseHolds::Hold(controller);
    StepsFor(5);
    // Five of the ten seconds are gone, so half of the ring is left.
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.03f) << "the ring runs down also while play stops";
    PauseHolds::Release(controller);

    TapFloatHint();
    EXPECT_TRUE(controller->hasShownHint());
    // The hint counts as shown at once, while the bubble still needs its way out; it is destroyed
    // within the next half second, and the handle then gives null.
    EXPECT_TRUE(bubble->IsLeaving());
    StepsFor(0.5f);
    EXPECT_EQ(controller->floatHintAnim.Get(), nullptr);
}

TEST_F(LevelOffersTest, AnUntouchedFloatingHintGoesAfterTenSecondsWithoutAHint) {
    StartGame();
    UserBehaviour& behaviour = UserBehaviour::Instance();
    // The failures are recorded directly, which spares the restarts. The record goes by the place
    // in the play order, so the level's id 12 is converted first.
    for (int i = 0; i < 3; ++i) behaviour.RecordFailLevel(GameRecord::GetOrderById(12), 0);
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->floatHintContainer->activeSelf()) << "the third attempt";
    // 1.9 s of entrance and 9.5 s of the countdown, so about 0.5 s, or a twentieth of the ring,
    // must remain.
    StepsFor(1.9f + 9.5f);
    ASSERT_NE(controller->floatHintAnim.Get(), nullptr);
    EXPECT_GT(controller->floatHintAnim->countDownImage->fillAmount, 0);
    // Passes the end of the countdown and the time the bubble needs to leave.
    StepsFor(1);
    EXPECT_EQ(controller->floatHintAnim.Get(), nullptr);
    // Running out is not the same as a tap: the bubble goes, but no hint has been given.
    EXPECT_FALSE(controller->hasShownHint());
}

TEST_F(LevelOffersTest, TheThirdLayoutsRingRunsDownSixRealSecondsAndThenCallsBack) {
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    FloatHintProgressAnim* ring = controller->floatHint3Progress.Get();
    ASSERT_NE(ring, nullptr);
    // The container is switched on before StartAnim, so that the ring is active when its countdown
    // begins.
    controller->floatHintContainer3->SetActive(true);
    int done = 0;
    // The callback writes to a local variable, so the countdown has to end within this test.
    ring->StartAnim([&done] { ++done; });
    PauseHolds::Hold(controller);
    // 0.2 s before the ring starts to run and then 3 of its 6 s, which leaves one half. The hold
    // above shows that play time plays no part in it.
    StepsFor(0.2f + 3);
    EXPECT_NEAR(ring->countDownImage->fillAmount, 0.5f, 0.03f);
    // Altogether 6.3 s have passed, just beyond the end at 6.2 s.
    StepsFor(3.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ring->countDownImage->fillAmount, 0);
    // A further second would reveal a callback that fires on each frame after the end.
    StepsFor(1);
    EXPECT_EQ(done, 1) << "once";
    PauseHolds::Release(controller);
}

TEST_F(LevelOffersTest, ARestartCountsTheAttemptAndAfterTheHintTheReloadedLevelOffersTheSkip) {
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    // The number is copied now because the controller it comes from goes away with the restart.
    int level = controller->currentLevel;
    // The hint has to be used before the restart: together they enable the skip in the reloaded
    // level.
    TapHintButton();
    ASSERT_TRUE(controller->hasShownHint());
    controller = Restart();
    ASSERT_NE(controller, nullptr);
    UserBehaviour& behaviour = UserBehaviour::Instance();
    EXPECT_EQ(behaviour.GetRetryCount(level), 1);
    EXPECT_TRUE(behaviour.IsSkipLevelEnable());
    auto retries = EventsNamed("retry");
    ASSERT_EQ(retries.size(), 1u);
    // The whole text is compared, so a change in the order of the members or in the form 50.0 also
    // fails here.
    EXPECT_EQ(retries[0].dump(), R"({"level_name":"L012_012","coin_volume":50.0})");

    GameObject* skip = SkipButtonObject();
    ASSERT_NE(skip, nullptr);
    // Just short of the two seconds the button waits. The next 0.3 s cross that point, so both
    // sides of the limit are tested.
    StepsFor(1.8f);
    EXPECT_FALSE(skip->activeSelf());
    StepsFor(0.3f);
    EXPECT_TRUE(skip->activeSelf()) << "2 s into the reloaded level";
    EXPECT_TRUE(Logged("Analytics.SE: skip,show_0,L012_012"));
    auto shows = EventsNamed("skip_show");
    ASSERT_EQ(shows.size(), 1u);
    // The event carries the history of the attempt: one restart and one hint used, both from the
    // steps above.
    EXPECT_EQ(shows[0].dump(), R"({"level_name":"L012_012","retry_times":1,"use_hint_count":1,)"
                               R"("coin_volume":50.0,"skip_free":0})");
    // It slides in by its own width.
    auto* rect = skip->GetComponent<RectTransform>();
    // This x is the start of the slide. Read later, the distance would come out shorter than the
    // button's width.
    float from = rect->anchoredPosition().x;
    StepsFor(0.8f);
    EXPECT_NEAR(rect->anchoredPosition().x, from - rect->size().x, 0.5f);
}

TEST_F(LevelOffersTest, TheSkipButtonPassesTheLevelWithoutStarsOrOnTheLastLevelGoesToTheChapters) {
    // The order id of a level and its real id differ, so each case gives the real id and the
    // result expected of a skip there.
    struct Case {
        int realId;
        std::string nextScene;
        bool passed;
    };
    // Real id 0 stands for the last level of the play list.
    for (const Case& c : {Case{12, "Level13", true}, Case{0, "ChapterList", false}}) {
        SCOPED_TRACE(c.realId);
        StartGame();
        int realId = c.realId ? c.realId : GameRecord::LevelOrder().back();
        // The level before this one is the highest passed, which makes this one open and not yet
        // passed.
        GameRecord::SetMaxPassedLevel(GameRecord::GetOrderById(realId) - 1);
        // The flag is set by hand in place of the hint and the restart that enable it in play.
        UserBehaviour::Instance().SetSkipLevelEnable(true);
        GameController* controller = Open(realId);
        ASSERT_NE(controller, nullptr);
        int level = controller->currentLevel;
        // Two seconds until the button shows and 0.8 s for its slide. An earlier tap could miss
        // the button, as it is not yet in its place.
        StepsFor(2.8f);
        ASSERT_TRUE(TapAndWaitForLoad(kSkipX, kSkipY));
        EXPECT_EQ(World::Get().activeSceneName(), c.nextScene);
        // For level 12 the highest passed level moves up to this one; on the last level it stays
        // one below, so the comparison gives false.
        EXPECT_EQ(GameRecord::MaxPassedLevel() >= level, c.passed);
        EXPECT_EQ(GameRecord::GetLevelStar(level), 0) << "a skip gives no stars";
        // A skip uses the permission up, so the next level does not offer it by itself.
        EXPECT_FALSE(UserBehaviour::Instance().IsSkipLevelEnable());
        std::string name = GameRecord::GetLevelName(level);
        EXPECT_TRUE(Logged("Analytics.SE: skip,0," + name));
        auto clicks = EventsNamed("skip_click");
        ASSERT_FALSE(clicks.empty());
        // The calls may still hold the click of the case before, so the latest one is compared.
        EXPECT_EQ(clicks.back().dump(), R"({"level_name":")" + name +
                                            R"(","retry_times":1,"use_hint_count":0,)"
                                            R"("coin_volume":50.0,"skip_free":0})");
    }
}

TEST_F(LevelOffersTest, TheLeaveAndNextHandlersAScenesButtonMayCarryWaitForAnOpenAttempt) {
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    long loads = World::Get().sceneLoadCount();
    Reg::Get().videoRecordStatus = true;
    // Stands for an attempt that is already won or lost. The handler must then return before it
    // touches anything, which the load count and the recording flag below both show.
    controller->_isFreeze = true;
    controller->OnBack();
    StepsFor(1);
    EXPECT_EQ(World::Get().sceneLoadCount(), loads) << "nothing once the attempt is decided";
    EXPECT_TRUE(Reg::Get().videoRecordStatus);
    controller->_isFreeze = false;
    controller->OnBack();
    // Leaving takes time, so the load is looked for a second later.
    StepsFor(1);
    EXPECT_GT(World::Get().sceneLoadCount(), loads);
    EXPECT_NE(World::Get().activeSceneName(), "Level12");
    EXPECT_FALSE(Reg::Get().videoRecordStatus) << "leaving switches the recording off";

    // The first part has left the scene, so the level is opened again for the second handler.
    controller = Open(12);
    ASSERT_NE(controller, nullptr);
    controller->OnNextLevelClick();
    StepsFor(1);
    EXPECT_EQ(World::Get().activeSceneName(), "Level13");
}

TEST_F(LevelOffersTest, TheBackKeyEndsTheEraserGuideAndPlayGoesOn) {
    GameController* controller = Open(12);
    ASSERT_NE(controller, nullptr);
    // Set after the level has loaded and before the event, whose handler depends on it.
    SceneNavigator::mIsChallenge = true;  // the guide belongs to the challenge levels
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_ERASER_GUIDE);
    StepsFor(0.5f);
    UiImage* mask = controller->eraserGuideMaskImage.Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->gameObject()->activeSelf());
    // The mask reaches its 0.8 although the time scale is 0, so its fade runs on real time.
    EXPECT_NEAR(mask->color.a, 0.8f, 0.01f);
    EXPECT_EQ(Time::timeScale(), 0) << "the guide stops play";
    // With the painter off, a touch during the guide cannot draw a line.
    EXPECT_FALSE(controller->painter->activeSelf());
    EXPECT_TRUE(controller->isFreeUseEraser);
    EXPECT_NE(controller->hintGuideHand.Get(), nullptr);
    EXPECT_TRUE(CPlayerPrefs::GetBool(PrefKeys::EverShowEraserGuide, false));

    Input::KeyDown(Key::Back);
    // The key is handled within these steps. Closing the guide must undo what opening it did: the
    // mask, the time scale, the painter and the hand.
    Steps(2);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1) << "the level does not stay frozen";
    EXPECT_TRUE(controller->painter->activeSelf());
    EXPECT_EQ(controller->hintGuideHand.Get(), nullptr);
    EXPECT_TRUE(Dialog::StackEntries().empty()) << "the key went to the guide, not the pause";

    // The level still counts as a challenge, so it is the stored preference that keeps the guide
    // from a second showing.
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOW_ERASER_GUIDE);
    StepsFor(0.5f);
    EXPECT_FALSE(mask->gameObject()->activeSelf()) << "once per installation";
}

TEST_F(LevelOffersTest, TheRewardBadgeAnnouncesTheResultPagesSpinAboveTheGoalAndGoesOnAWin) {
    // The spin wheel ships, so the badge always has a page to lead to.
    for (bool spinShips : {true}) {
        GameController* controller = Open(12);  // display 12, first clear: the spin
        ASSERT_NE(controller, nullptr);
        GameObject* badge = controller->floatRewardContainer.Get();
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeSelf(), spinShips);
        EXPECT_EQ(controller->mCurGiftType, spinShips ? GiftType::SpinReward : GiftType::None);
        if (!spinShips) continue;
        UiImage* image = controller->floatRewardImage.Get();
        EXPECT_EQ(image->sprite, "Images/ic_float_reward_spin");
        EXPECT_EQ(image->rectTransform()->sizeDelta(), (Vec2{52, 56}));
        Vec3 goal = controller->targetStar->transform().position();
        EXPECT_NEAR(badge->transform().position().x, goal.x, 1e-3);
        // The badge sits 1.04 world units above the star and shares its x, so it follows the
        // goal's place in any level.
        EXPECT_NEAR(badge->transform().position().y, goal.y + 1.04f, 1e-3);
        // Enough time for the picture to fade in to full opacity.
        StepsFor(0.8f);
        EXPECT_NEAR(image->color.a, 1, 0.01f);

        controller->OnFloatRewardClick();
        EXPECT_EQ(LatestToast(), "Get a reward after this level");
        // Called directly here in place of playing to a win. The object is switched off after the
        // fade, hence the wait before the check.
        controller->HideFloatReward();
        StepsFor(0.8f);
        EXPECT_FALSE(badge->activeSelf());
    }
}

TEST_F(LevelOffersTest, ALevelsOwnGuideShowsUntilTheLevelIsPassed) {
    // Adds a small guide prefab whose name carries the level's real id, which is how the
    // controller finds it.
    UseGameAssetsWith({{"Prefabs/Guides/Guide_12.json",
                        R"({"name": "Guide_12", "rect": {"size": [400, 100]}})"}});
    for (bool passed : {false, true}) {
        SCOPED_TRACE(passed ? "passed" : "new");
        StartGame();
        // With the level's own order as the highest passed it counts as done; one less makes it
        // the next level to play.
        GameRecord::SetMaxPassedLevel(GameRecord::GetOrderById(12) - (passed ? 0 : 1));
        GameController* controller = Open(12);
        ASSERT_NE(controller, nullptr);
        GameObject* guide = controller->guideObject.Get();
        EXPECT_EQ(guide != nullptr, !passed);
        if (guide) {
            // Under the level's UI the guide is laid out with it and goes away with the scene.
            EXPECT_EQ(guide->parent(), controller->levelUI.Get());
        }
    }
    // Level 13 follows 12 and has not been passed, so the missing guide comes from the missing
    // prefab and not from progress.
    GameController* controller = Open(13);
    EXPECT_EQ(controller->guideObject.Get(), nullptr) << "a level without a guide";
}

TEST_F(LevelOffersTest, ALevelLoadsTheVideosAndTheInterstitialItsOffersAndItsEndNeed) {
    // The three sizes are the loads expected for one opening of the level.
    struct Case {
        int display;
        size_t doubleVideo, topHint, interstitial;
    };
    // Display 12: the result page's video, a free hint; 25: the top-hint video, no double.
    for (Case c : {Case{12, 1, 0, 1}, Case{25, 0, 1, 1}}) {
        SCOPED_TRACE(c.display);
        StartAds(android::Mode::Desktop);  // nothing loaded by the case before
        // The counts are noted before the level opens and later subtracted, so loads from the case
        // before do not matter. Each number passed is the placement of the ad that the variable
        // names.
        size_t doubles = LoadsOf(7), hints = LoadsOf(30), interstitials = LoadsOf(2);
        // The record of hints and attempts decides what is offered, so each case begins with an
        // empty one.
        UserBehaviour::Instance().ClearForTests();
        // The same scene is opened under two display numbers, so the number alone makes the
        // difference between the cases.
        GameController* controller = Open(12, c.display);
        ASSERT_NE(controller, nullptr);
        // Checked without a step in between: this video is requested while the level opens,
        // because the player can ask for a hint right away.
        EXPECT_EQ(LoadsOf(30) - hints, c.topHint) << "at once";
        EXPECT_EQ(LoadsOf(7) - doubles, 0u);
        // The other loads wait about three seconds, and the check before this line makes sure that
        // the first of them has not come early.
        StepsFor(3.2f);
        EXPECT_EQ(LoadsOf(7) - doubles, c.doubleVideo);
        EXPECT_EQ(LoadsOf(2) - interstitials, c.interstitial);
        EXPECT_TRUE(UserBehaviour::Instance().IsAdLoaded());
    }
}

}  // namespace
}  // namespace bm
