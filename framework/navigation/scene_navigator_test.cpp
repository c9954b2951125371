// The level moves of the navigator: a level outside the catalogue starts level 1, a reload keeps
// the current level and carries the show-hint flag, and a page pausing saves the progress.
#include "framework/navigation/scene_navigator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/testing/data_fixture.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "framework/navigation/base_page_controller.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"

namespace bm {
namespace {

// Runs the navigator on real game data but with a fake scene loader, so the tests check which
// scene was asked for without needing scene files.
class SceneNavigatorTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameDataStartup::Run();
        SceneNavigator::ResetForTests();
        // The first function answers that every scene exists, so Load never refuses a move; the
        // second records the name and reports success.
        World::Get().SetSceneLoader([](const std::string&) { return true; },
                                    [this](const std::string& name) {
                                        loaded_.push_back(name);
                                        return true;
                                    });
    }
    void TearDown() override {
        SceneNavigator::ResetForTests();
        DataFixture::TearDown();
    }
    // Names of the loaded scenes, oldest first; it grows through a test, so most checks read the
    // last entry.
    std::vector<std::string> loaded_;
};

TEST_F(SceneNavigatorTest, LevelsOutsideTheCatalogueStartLevelOne) {
    for (int level : {0, GameRecord::MaxLevelCount() + 1}) {
        SCOPED_TRACE(level);
        // Any level but 1 would do: the 1 expected below can then only come from GotoLevel.
        GameRecord::SetCurrentLevel(9);
        SceneNavigator::GotoLevel(level, true);
        EXPECT_EQ(GameRecord::CurrentLevel(), 1);
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NewCurrentLevel, 0), 1) << "saved at once";
        EXPECT_TRUE(SceneNavigator::mIsForward);
        // The progress is checked before this step and the scene after it, because the load
        // happens in the step and not in the call.
        Step(1);
        ASSERT_FALSE(loaded_.empty());
        EXPECT_EQ(loaded_.back(), "Level" + std::to_string(GameRecord::GetRealLevelId(1)));
    }
}

TEST_F(SceneNavigatorTest, AReloadKeepsTheCurrentLevelAndCarriesTheHint) {
    GameRecord::SetCurrentLevel(7);
    // Current level 7 and reloaded level 8 differ, so a reload that stored its level would show.
    SceneNavigator::RefreshLevel(8, true);
    Step(1);
    EXPECT_EQ(loaded_,
              std::vector<std::string>{"Level" + std::to_string(GameRecord::GetRealLevelId(8))});
    EXPECT_EQ(GameRecord::CurrentLevel(), 7);
    EXPECT_TRUE(SceneNavigator::mShowHint);
    // 1203 is already a real id and goes into the scene name unmapped.
    SceneNavigator::RefreshChallenge(1203, 2, true);
    Step(1);
    EXPECT_EQ(loaded_.back(), "Level1203");
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
    EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, 2);
}

TEST_F(SceneNavigatorTest, APausingPageSavesTheProgressAndHearsTheBackKey) {
    struct Page : BasePageController {
        int backs = 0;
        // Counts the call and returns true, which consumes the key and stops the chain before any
        // navigation.
        bool HandleBackEvent() override { return ++backs, true; }
    };
    Page* page = GameObject::Create("Page")->AddComponent<Page>();
    // Holds without a step, so Awake has run inside AddComponent.
    EXPECT_FALSE(Input::multiTouchEnabled());
    GameRecord::SetCurrentLevel(12);
    World::Get().SetApplicationPaused(true);
    // The pause alone must have written 12, as nothing here calls Save.
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NewCurrentLevel, 0), 12);
    World::Get().SetApplicationPaused(false);
    Input::KeyDown(Key::Back);
    // Two frames but one expected call: a key press counts in the frame it goes down, not while it
    // is held.
    Step(2);
    EXPECT_EQ(page->backs, 1);
}

TEST_F(SceneNavigatorTest, PagePanelsSlideInAndTheScreenshotOverlaySlidesAway) {
    struct Page : BasePageController {};
    Page* page = GameObject::Create("Page")->AddComponent<Page>();
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetPosition({2, 1, 0});
    page->MoveIn("Panel", 5);
    page->MoveIn("NoSuchPanel", 5);  // nothing to move
    // The jump to 2 - 5 = -3 happens inside MoveIn, before a frame can show the panel at its final
    // place.
    EXPECT_FLOAT_EQ(panel->transform().position().x, -3);
    // The extra 0.05 seconds make sure the tween has ended, whatever the frame length rounds to.
    StepSeconds(TransitionHelper::PageTransitionDuration + 0.05f);
    EXPECT_FLOAT_EQ(panel->transform().position().x, 2);
    EXPECT_FLOAT_EQ(panel->transform().position().y, 1);

    EXPECT_FALSE(page->MoveAwayTransitionImage(4)) << "the cross-fade makes no such overlay";
    GameObject* overlay = GameObject::Create("TransitionCanvas(Clone)");
    EXPECT_FALSE(page->MoveAwayTransitionImage(4)) << "no image in it";
    GameObject* image = GameObject::Create("RawImage");
    // The image is searched for among the overlay's children, so it has to be attached before the
    // call can succeed.
    image->transform().SetParent(&overlay->transform());
    Weak<GameObject> kept(overlay);
    EXPECT_TRUE(page->MoveAwayTransitionImage(4));
    // Halfway through, the overlay must still exist and the image be under way; the wide bounds
    // leave the easing curve open.
    StepSeconds(TransitionHelper::PageTransitionDuration / 2);
    ASSERT_TRUE(kept);
    EXPECT_GT(image->transform().position().x, 0.5f);
    EXPECT_LT(image->transform().position().x, 4);
    StepSeconds(TransitionHelper::PageTransitionDuration);
    EXPECT_FALSE(kept) << "removed once it has slid away";
}

// The cases share the static flags and run in order, so a row also shows what its move leaves
// untouched: settings passes false yet expects the true left by the chapter list.
TEST_F(SceneNavigatorTest, PageMovesSetTheModeFlagsTheNextSceneReads) {
    struct Case {
        const char* what;
        std::function<bool()> move;
        std::string scene;
        bool forward;
        bool challenge;
    };
    // The home scene's name is worked out while this table is built, before the moves run.
    std::vector<Case> cases = {
        {"level list", [] { return SceneNavigator::GotoLevelList(true, 6); }, "LevelList", true,
         false},
        {"challenge list", [] { return SceneNavigator::GotoChanllengeList(false, true); },
         "ChallengeList", false, true},
        {"chapter list", [] { return SceneNavigator::GotoChapterList(true); }, "ChapterList", true,
         true},
        {"settings keep the direction", [] { return SceneNavigator::GotoSettings(false); },
         "Settings", true, true},
        {"home", [] { return SceneNavigator::GoHome(); }, SceneNavigator::HomeSceneName(), false,
         true},
    };
    // Starting from true proves that the level list clears the flag; the challenge list then sets
    // it again for the rows after it.
    SceneNavigator::mIsChallenge = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.move());
        Step(1);
        ASSERT_FALSE(loaded_.empty());
        EXPECT_EQ(loaded_.back(), c.scene);
        EXPECT_EQ(SceneNavigator::mIsForward, c.forward);
        EXPECT_EQ(SceneNavigator::mIsChallenge, c.challenge);
        if (std::string(c.what) == "level list") {
            // The level list aims at its target and makes it the current level.
            EXPECT_EQ(SceneNavigator::mTargetLevel, 6);
            EXPECT_EQ(GameRecord::CurrentLevel(), 6);
        }
    }
}

TEST_F(SceneNavigatorTest, AChallengeRunStartsFreshAndARevivedLevelKeepsItsRun) {
    ChallengeInfos* challenges = ChallengeInfos::Instance();
    ASSERT_NE(challenges, nullptr);
    Reg& reg = Reg::Get();
    // Leftovers of an earlier run, each different from its fresh value, so that every reset below
    // is visible.
    reg.HitHead = 25;
    reg.HitHeadOffsetForTimeCalc = 12;
    reg.CurrentStageDifficulties = {4, 4};
    SceneNavigator::mChallengeRebornIndex = 3;
    // One try left for challenge 2; starting it must bring the count back to 3.
    GameRecord::SetRemainingCount(2, 1);

    ASSERT_TRUE(SceneNavigator::StartChallenge(2, true));
    Step(1);
    EXPECT_EQ(GameRecord::GetRemainingCount(2), 3);
    ASSERT_NE(challenges->currentChallenge, nullptr);
    EXPECT_EQ(challenges->currentChallenge->id, 2);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LastChallengeId, 0), 2);
    ASSERT_FALSE(loaded_.empty());
    EXPECT_EQ(loaded_.back(), "Level" + std::to_string(challenges->currentLevelId));
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
    EXPECT_TRUE(SceneNavigator::mIsForward);
    EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, -1);
    EXPECT_EQ(reg.HitHead, 0);
    EXPECT_EQ(reg.HitHeadOffsetForTimeCalc, 0);
    // Stage 1: four open targets, then three walls among the last six.
    ASSERT_EQ(reg.CurrentStageDifficulties.size(), 10u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(reg.CurrentStageDifficulties[i], 0);
    std::vector<int> walls;
    // Collects the nonzero codes from the whole list; since the first four are 0, they come from
    // the last six.
    for (int code : reg.CurrentStageDifficulties)
        if (code) walls.push_back(code);
    // The order of the walls is left open, so they are sorted before the comparison.
    std::sort(walls.begin(), walls.end());
    EXPECT_EQ(walls, (std::vector<int>{1, 1, 2}));

    // A revive reloads the level with the run as it stands.
    reg.HitHead = 13;
    // A copy, because reg refers to the live object and would otherwise be compared with itself.
    std::vector<int> dealt = reg.CurrentStageDifficulties;
    // Revive point 2 also prepares the restart below, which has to put the index back to -1.
    ASSERT_TRUE(SceneNavigator::RefreshChallenge(challenges->currentLevelId, 2, false));
    Step(1);
    EXPECT_EQ(reg.HitHead, 13);
    EXPECT_EQ(reg.CurrentStageDifficulties, dealt);

    // Unlike the revive, a restart goes through GotoChallenge, so the 13 hits are cleared.
    ASSERT_TRUE(SceneNavigator::ReStartChallenge(false));
    Step(1);
    EXPECT_EQ(reg.HitHead, 0);
    EXPECT_EQ(SceneNavigator::mChallengeRebornIndex, -1);
    // The level id is read after the restart, so the check holds whichever level the catalogue
    // picked.
    EXPECT_EQ(loaded_.back(), "Level" + std::to_string(challenges->currentLevelId));
}

}  // namespace
}  // namespace bm
