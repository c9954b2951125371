// The pause dialog on the shipped level scenes, pressed as a player would: play stands still
// under it, resume, retry and the back key let it run again, the sound and music switches with
// their icons and analytics, the way back from a challenge to the normal levels, and the exits
// to the level list and home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/game_options.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/game_controller.h"
#include "screens/hard_level_dialog.h"
#include "screens/pause_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Button centres in reference pixels (origin top left), as the template lays them out.
constexpr float kPauseButton[] = {90, 100};
constexpr float kResume[] = {540, 680};
constexpr float kRetry[] = {290, 940};
// From a normal level this button leads to the level list, from a challenge to the challenge list.
constexpr float kLevels[] = {540, 940};
constexpr float kHome[] = {790, 940};
constexpr float kSound[] = {410, 1250};
constexpr float kMusic[] = {670, 1250};
constexpr float kGoNormal[] = {540, 1540};
// Nearly the same spot as kGoNormal, so which of the two buttons is active matters before a press
// here.
constexpr float kChallengeCard[] = {540, 1580};

// Drives the dialog through screen taps and reads the outcome from the dialog stack, the clock,
// the stored options and the recorded calls to the Android side.
class PauseDialogTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        // Switched on for the tests that read the clicks back through Clicks().
        Reg::Get().isRecordUserBehavior = true;
    }

    // Level 11 (order 16, display 11) with its greeting out of the way.
    GameController* OpenPlainLevel() {
        // Passed up to order 15 makes order 16 the open level, and 16 less the five tutorial
        // orders is display 11. The record is set before the scene opens, so that level and record
        // agree.
        StartGame();
        GameRecord::SetMaxPassedLevel(15);
        GameRecord::SetCurrentLevel(16);
        OpenLevel(11);
        DismissLevelGreeting();
        return GameController::Instance();
    }
    // Taking the array by reference lets only two-number points through, where a plain pointer
    // would accept any length.
    void Press(const float (&at)[2]) { TapPixel(at[0], at[1]); }
    void PressBack() {
        Input::KeyDown(Key::Back);
        Steps(1);
    }
    // The pause button, then the pop-in.
    PauseDialog* Pause() {
        // The half second lets the pop-in finish, which it does even though game time stands
        // still. A test that needs to see the pop-in start presses the button itself.
        Press(kPauseButton);
        StepsFor(0.5f);
        return Top();
    }
    // Null means either that no dialog is open or that the top one is of another kind, so a null
    // result alone does not prove the stack empty.
    static PauseDialog* Top() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<PauseDialog*>(entries.back());
    }
    // The "user_behavior" events sent so far, as {page, click_name, level_info}.
    std::vector<nlohmann::json> Clicks() {
        // The second argument of sendEvent is itself JSON text, so it is parsed again here. The
        // list grows over the whole test: compare sizes from before and after, or look at back()
        // once a click is known to be there.
        std::vector<nlohmann::json> clicks;
        for (auto& call : CallsOf("sendEvent"))
            if (call["args"][0] == "user_behavior")
                clicks.push_back(nlohmann::json::parse(call["args"][1].get<std::string>()));
        return clicks;
    }
    static std::string Scene() { return World::Get().activeSceneName(); }
    // Raises the same five flags that AnyLevelFlag() reads; a flag added to one belongs in the
    // other.
    static void RaiseLevelFlags() {
        UserBehaviour& b = UserBehaviour::Instance();
        b.RecordFloatHintShow(true);
        b.SetFreeHintEnable(true);
        b.isAdLoaded = true;
        b.SetSkipLevelEnable(true);
        b.RecordSpinButtonShow(true);
    }
    static bool AnyLevelFlag() {
        const UserBehaviour& b = UserBehaviour::Instance();
        return b.isFloatHintShow || b.isFreeHintEnable || b.isAdLoaded || b.isSkipLevelEnable ||
               b.isSpinButtonShow;
    }
};

TEST_F(PauseDialogTest, PlayStandsStillUnderItAndRetryReloadsTheLevelRunning) {
    // The weak reference turns empty when its controller is destroyed, which is how the reload is
    // seen further down. The instance pointer alone could not show it, since a new controller
    // takes its place.
    Weak<GameController> before = OpenPlainLevel();
    ASSERT_TRUE(before);
    // Pause() is not used here because its half second would carry the panel past the small scale
    // checked below.
    Press(kPauseButton);
    PauseDialog* pause = Top();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->panelTransform.Get(), nullptr);
    EXPECT_LT(pause->panelTransform->transform().localScale().x, 0.2f) << "it pops in";
    EXPECT_EQ(Time::timeScale(), 0);
    double gameTime = Time::time();
    StepsFor(1);
    EXPECT_EQ(Time::time(), gameTime) << "no game time passes while paused";
    // The panel reached full size while Time::time() did not move, so the pop-in must not depend
    // on game time.
    EXPECT_FLOAT_EQ(pause->panelTransform->transform().localScale().x, 1);
    EXPECT_EQ(pause->PageName(), "pause");
    EXPECT_FALSE(pause->goNormalLevelBtn->activeSelf());
    EXPECT_FALSE(pause->goChallengeBtn->activeSelf());

    Press(kRetry);
    StepsFor(1.5f);
    EXPECT_FALSE(before) << "the level was reloaded";
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(Scene(), "Level11");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    // Guards the back() below, which must not be called on an empty list.
    ASSERT_FALSE(Clicks().empty());
    EXPECT_EQ(
        Clicks().back(),
        (nlohmann::json{{"page", "pause"}, {"click_name", "retry"}, {"level_info", "L011_011"}}));
}

TEST_F(PauseDialogTest, ResumeAndTheBackKeyCloseItAndPlayRunsAgain) {
    ASSERT_NE(OpenPlainLevel(), nullptr);
    ASSERT_NE(Pause(), nullptr);
    Press(kResume);
    Steps(1);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Clicks().back()["click_name"], "pause_play");

    // Taken before the dialog opens, so the pause button's own click falls inside the difference
    // checked at the end.
    size_t clicks = Clicks().size();
    ASSERT_NE(Pause(), nullptr);
    EXPECT_EQ(Time::timeScale(), 0);
    PressBack();
    Steps(1);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Scene(), "Level11") << "the key closed the dialog and nothing else";
    double gameTime = Time::time();
    StepsFor(0.5f);
    EXPECT_GT(Time::time(), gameTime);
    // The pause button's own click, and nothing from the dialog for the back key.
    EXPECT_EQ(Clicks().size(), clicks + 1);
}

TEST_F(PauseDialogTest, TheSoundSwitchWritesTheOptionAndItsIconFollowsMusicSendsNothing) {
    ASSERT_NE(OpenPlainLevel(), nullptr);
    PauseDialog* pause = Pause();
    ASSERT_NE(pause, nullptr);
    // Both pointers are kept across all the presses; they stay valid because the switches leave
    // this dialog open.
    UiImage* sound = pause->soundIcon.Get();
    UiImage* music = pause->musicIcon.Get();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(sound->sprite, pause->soundOn);
    EXPECT_EQ(music->sprite, pause->musicOn);
    // If both states had the same picture, the sprite checks below would pass without the icon
    // ever changing.
    EXPECT_NE(pause->soundOn, pause->soundOff);

    struct Step {
        bool soundOn;
        const char* click;
    };
    // The option starts on, so the first press turns it off, and three presses leave it off for
    // the new dialog at the end.
    for (Step step : {Step{false, "ring_off"}, Step{true, "ring_on"}, Step{false, "ring_off"}}) {
        SCOPED_TRACE(step.click);
        Press(kSound);
        EXPECT_EQ(GameOptions::Instance().IsSoundOn(), step.soundOn);
        // The default is the opposite of what is expected, so a missing key fails: after the first
        // press false is expected, and an unwritten key would read true.
        EXPECT_EQ(CPlayerPrefs::GetBool(PrefKeys::GameOptionSoundOn, !step.soundOn), step.soundOn);
        EXPECT_EQ(sound->sprite, step.soundOn ? pause->soundOn : pause->soundOff);
        EXPECT_EQ(Clicks().back(),
                  (nlohmann::json{
                      {"page", "pause"}, {"click_name", step.click}, {"level_info", "L011_011"}}));
    }

    size_t clicks = Clicks().size();
    Press(kMusic);
    EXPECT_FALSE(GameOptions::Instance().IsMusicOn());
    // The default true would show through if the switch had not written the key.
    EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::GameOptionMusicOn, true));
    EXPECT_EQ(music->sprite, pause->musicOff);
    Press(kMusic);
    EXPECT_TRUE(GameOptions::Instance().IsMusicOn());
    EXPECT_EQ(music->sprite, pause->musicOn);
    EXPECT_EQ(Clicks().size(), clicks) << "the music switch is not tracked";
    EXPECT_EQ(Top(), pause) << "the switches leave the dialog open";
    EXPECT_EQ(Time::timeScale(), 0);

    // A new dialog shows the stored state.
    Press(kResume);
    ASSERT_NE(Pause(), nullptr);
    // Sound was left off, so the off picture shows that a new dialog reads the option and does not
    // just keep the template's picture.
    EXPECT_EQ(Top()->soundIcon->sprite, Top()->soundOff);
}

TEST_F(PauseDialogTest, TheLevelListAndHomeButtonsLeaveAndClearTheLevelFlags) {
    struct Case {
        const char* name;
        const float (&button)[2];
        std::string scene;
        const char* click;
    };
    const Case cases[] = {{"level list", kLevels, "LevelList", "level"},
                          {"home", kHome, SceneNavigator::HomeSceneName(), "back_home"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenPlainLevel(), nullptr);
        // Raised once the level is open, so that its start cannot be what clears them.
        RaiseLevelFlags();
        ASSERT_NE(Pause(), nullptr);
        Press(c.button);
        // Checked right after the press and before the scene has had time to change: the button
        // itself clears the flags, not the next scene.
        EXPECT_FALSE(AnyLevelFlag());
        StepsFor(1.5f);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_EQ(Clicks().back()["click_name"], c.click);
        EXPECT_EQ(Clicks().back()["level_info"], "L011_011");
    }
    // This is the level's order, not its display number 11, and it still holds after the second
    // case has left for home.
    EXPECT_EQ(SceneNavigator::mTargetLevel, 16) << "the list opens at the level left";
}

TEST_F(PauseDialogTest, ANormalLevelHidesBothModeButtonsOnceTheChallengesAreUnlocked) {
    // The template's own state stands while the challenges are locked.
    ASSERT_TRUE(Resources::Exists("Scenes/ChallengeList", {".json"}));
    struct Case {
        int maxPassed;
        bool normalShown;
    };
    // With 15 passed the challenges are still locked and the dialog leaves both buttons as it
    // found them; with 65 they are unlocked and it hides both.
    for (Case c : {Case{15, true}, Case{65, false}}) {
        SCOPED_TRACE(c.maxPassed);
        ASSERT_NE(OpenPlainLevel(), nullptr);
        // Has to follow OpenPlainLevel(), which sets the record to 15 each time.
        GameRecord::SetMaxPassedLevel(c.maxPassed);
        // Created without being shown, so that the buttons can be set before ShowWithContext()
        // decides about them. Both are forced on because a hidden button could not show whether
        // the dialog hid it or left it alone.
        auto* pause = dynamic_cast<PauseDialog*>(DialogUtil::CreateDialog("PauseDialog"));
        ASSERT_NE(pause, nullptr);
        pause->goNormalLevelBtn->SetActive(true);
        pause->goChallengeBtn->SetActive(true);
        pause->ShowWithContext(PauseDialogContext(false));
        EXPECT_EQ(pause->goNormalLevelBtn->activeSelf(), c.normalShown);
        EXPECT_EQ(pause->goChallengeBtn->activeSelf(), c.normalShown);
        // Closed so that the next case does not open its level with this dialog still on the
        // stack.
        pause->Close();
        Steps(1);
    }
}

// Reuses the taps and readers of the plain tests, but starts from a level played inside a
// challenge.
class PauseInChallengeTest : public PauseDialogTest {
protected:
    // The first challenge played on shipped scenes; the player stands at normal level order 12
    // (real id 7, display 7).
    void EnterChallenge() {
        StartGame();
        // The shipped config is changed in memory and loaded before the record is set and the
        // challenge started. The first entry of the level list, 11, is the scene the challenge
        // opens on.
        auto config = Resources::LoadJson("Config/level_config");
        ASSERT_TRUE(config);
        (*config)["challenge_config"][0]["levels"] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
        for (auto& level : (*config)["levels"])
            if (level["id"] == 7) level["pass_rate"] = 0.4;  // a hard level greets with its rate
        GameRecord::LoadLevelConfig(*config);
        GameRecord::SetMaxPassedLevel(11);
        GameRecord::SetCurrentLevel(12);
        // The challenge has to be started before GotoChallenge(), which then opens its first
        // level.
        ChallengeInfos& challenges = *ChallengeInfos::Instance();
        challenges.StartChallenge(challenges.Challenges().front().id);
        ASSERT_TRUE(SceneNavigator::GotoChallenge(false));
        Steps(2);
        ASSERT_EQ(Scene(), "Level11");
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_TRUE(SceneNavigator::mIsChallenge);
        while (Dialog::TryCloseDialog()) Steps(1);
    }
};

TEST_F(PauseInChallengeTest, ItOffersTheNormalLevelThePlayerStandsAtAndStaysInTheChallenge) {
    EnterChallenge();
    PressBack();  // the level's back key pauses
    StepsFor(0.5f);
    PauseDialog* pause = Top();
    ASSERT_NE(pause, nullptr);
    // The dialog looks up the normal level for its button text, and that must not leave the game
    // in normal mode.
    EXPECT_TRUE(SceneNavigator::mIsChallenge) << "set again after the dialog read the level";
    EXPECT_EQ(pause->PageName(), "cl_pause");
    ASSERT_NE(pause->goNormalLevelBtn.Get(), nullptr);
    EXPECT_TRUE(pause->goNormalLevelBtn->activeSelf());
    EXPECT_FALSE(pause->goChallengeBtn->activeSelf());
    ASSERT_NE(pause->levelText.Get(), nullptr);
    // The player stands at order 12, and 12 less the five tutorial orders is 7.
    EXPECT_EQ(pause->levelText->text, "Go to level 7");
    EXPECT_TRUE(pause->levelsButton->activeSelf()) << "its way back to the challenge list";
    EXPECT_EQ(Time::timeScale(), 0);

    // Any click of the page names the level as the page knows it...
    Press(kSound);
    // Kept from a click made while the challenge mode is still on, to compare with the click that
    // switches it off.
    nlohmann::json asPaused = Clicks().back()["level_info"];
    // ...and so does the way back, though it changes the mode before it leaves.
    Press(kGoNormal);
    // The mode changes at the press itself, before the scene does, so the click's level_info would
    // name the normal level if it were worked out after the change.
    EXPECT_FALSE(SceneNavigator::mIsChallenge);
    ASSERT_EQ(Clicks().back()["click_name"], "back_normal");
    EXPECT_EQ(Clicks().back()["page"], "cl_pause");
    EXPECT_EQ(Clicks().back()["level_info"], asPaused);
    // L007_007 is what the normal level would give, so this catches a click described in the wrong
    // mode.
    EXPECT_NE(Clicks().back()["level_info"], "L007_007");
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "Level7");
    EXPECT_EQ(GameRecord::CurrentLevel(), 12);
    EXPECT_EQ(Top(), nullptr);
    auto entries = Dialog::StackEntries();
    ASSERT_FALSE(entries.empty());
    // The greeting appears because EnterChallenge() gave level id 7 a pass rate of 0.4.
    EXPECT_NE(dynamic_cast<HardLevelDialog*>(entries.back()), nullptr)
        << "a fresh start of the normal level greets with its pass rate";
}

TEST_F(PauseInChallengeTest, ItsLevelsButtonLeadsBackToTheChallengeList) {
    EnterChallenge();
    ASSERT_NE(Pause(), nullptr);
    Press(kLevels);
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "ChallengeList");
    // Unlike the way back to the normal levels, this exit keeps the challenge mode on.
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
}

TEST_F(PauseDialogTest, TheChallengeCardOfANormalLevelLeadsToTheChallengeList) {
    ASSERT_NE(OpenPlainLevel(), nullptr);
    auto* pause = dynamic_cast<PauseDialog*>(DialogUtil::CreateDialog("PauseDialog"));
    ASSERT_NE(pause, nullptr);
    // Forced on by hand, since the card is hidden on this level by default; with the challenges
    // still locked, showing the dialog leaves it on.
    pause->goChallengeBtn->SetActive(true);
    pause->ShowWithContext(PauseDialogContext(false));
    ASSERT_TRUE(pause->goChallengeBtn->activeSelf());
    StepsFor(0.5f);
    Press(kChallengeCard);
    StepsFor(1.5f);
    EXPECT_EQ(Scene(), "ChallengeList");
    // The card turns the challenge mode on, though the level left was a normal one.
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
}

TEST_F(PauseInChallengeTest, TheChallengeCardShowsTheChallengeInPlay) {
    EnterChallenge();
    auto* pause = dynamic_cast<PauseDialog*>(
        DialogUtil::ShowDialogWithContext("PauseDialog", PauseDialogContext(true)));
    ASSERT_NE(pause, nullptr);
    // Called directly because the card stays hidden while a challenge is played, as the test of
    // the normal level's button shows.
    pause->SetChallengeGuideUI();
    EXPECT_EQ(pause->nameText->text, "BRIDGE BUILDER");
    EXPECT_EQ(pause->progressText->text, "Challenge 1");
    EXPECT_EQ(pause->challengeIcon->sprite, "Images/bridge_builder");
    EXPECT_EQ(pause->itemBg->sprite, "Images/Challenge/ic_bridge_builder_item_bg");
    EXPECT_EQ(pause->line->sprite, "Images/Challenge/ic_bridge_builder_line");
    EXPECT_EQ(pause->playBg->sprite, "Images/Challenge/ic_bridge_builder_play_bg");

    // A challenge without art keeps the card's own pictures.
    ChallengeInfos& challenges = *ChallengeInfos::Instance();
    // currentChallenge points to const data, so the cast is needed to edit the challenge in play.
    // With the key cleared the plain name is used, and the card shows it in capitals.
    const_cast<ChallengeConfig*>(challenges.currentChallenge)->nameKey.clear();
    const_cast<ChallengeConfig*>(challenges.currentChallenge)->name = "Moon Walk";
    pause->SetChallengeGuideUI();
    EXPECT_EQ(pause->nameText->text, "MOON WALK");
    // The same dialog is filled a second time, so the pictures set by the first call must still be
    // there.
    EXPECT_EQ(pause->challengeIcon->sprite, "Images/bridge_builder");
    EXPECT_EQ(pause->itemBg->sprite, "Images/Challenge/ic_bridge_builder_item_bg");
}

TEST_F(PauseDialogTest, PlayStaysStoppedUntilTheLastPausingDialogCloses) {
    StartGame();
    auto config = Resources::LoadJson("Config/level_config");
    ASSERT_TRUE(config);
    for (auto& level : (*config)["levels"])
        if (level["id"] == 11) level["pass_rate"] = 0.4;  // so that its banner greets it
    GameRecord::LoadLevelConfig(*config);
    OpenLevel(11);
    // Short enough that the banner is still up; unlike in OpenPlainLevel(), the greeting is not
    // dismissed.
    StepsFor(0.3f);
    auto entries = Dialog::StackEntries();
    ASSERT_FALSE(entries.empty());
    // The cast gives null when the top dialog is not the banner, and the check below then stops
    // the test.
    Weak<Dialog> banner = dynamic_cast<HardLevelDialog*>(entries.back());
    ASSERT_TRUE(banner);
    // Paused while the banner still plays: the banner ends by itself and play must wait.
    Weak<Dialog> pause =
        DialogUtil::ShowDialogWithContext("PauseDialog", PauseDialogContext(false));
    ASSERT_TRUE(pause);
    // Long enough for the banner to end beneath the pause dialog, even with the time scale at 0.
    // Its closing must not start play again, because the pause dialog is still open.
    StepsFor(3.5f);
    EXPECT_FALSE(banner);
    EXPECT_TRUE(pause) << "still on screen";
    EXPECT_EQ(Time::timeScale(), 0);
    Press(kResume);
    Steps(1);
    EXPECT_FALSE(pause);
    // Only now, with the last pausing dialog gone, does the time scale return to 1.
    EXPECT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace bm
