// The arcade run on its shipped scene, played as a player would: taps that bounce the ball, hits
// on the targets' zones that score, pay and build the streak, the stage's walls dealt anew, the
// countdown and the floor rule, game over with the revive dialog or the way back to the list,
// revive, restart, the best score on disk and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "challenge/arcade/challenge_ball.h"
#include "challenge/arcade/challenge_controller.h"
#include "challenge/arcade/challenge_hud.h"
#include "challenge/arcade/challenge_item.h"
#include "challenge/arcade/spawner.h"
#include "challenge/arcade/timer_progress.h"
#include "challenge/challenge_cell.h"
#include "challenge/infinite_challenge_clear_dialog.h"
#include "data/ball_manager.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog.h"
#include "framework/localization/language_manager.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "screens/pause_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

constexpr int kArcade = 5;
// The restart button of the HUD's top strip, in reference pixels.
constexpr float kRestart[] = {240, 100};

class ArcadeRunTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        Random::Seed(27);
        StartGame();
    }

    // A run begun from the challenge catalogue, as the list's cell begins it.
    void EnterRun() {
        GameRecord::ResetScore();
        ASSERT_TRUE(SceneNavigator::StartChallenge(kArcade, false));
        Steps(2);
        ASSERT_EQ(World::Get().activeSceneName(), "Level1401");
        ASSERT_NE(Controller(), nullptr);
    }
    static ChallengeController* Controller() { return ChallengeController::Instance(); }
    static ChallengeHUD& Hud() { return *Controller()->hud; }
    static Spawner& TheSpawner() { return *Controller()->spawner; }
    static Rigidbody2D& BallBody() { return *ChallengeBall::Instance()->MyRigidBody; }
    static Vec3 BallAt() { return ChallengeBall::Instance()->transform().position(); }
    static std::string ScoreText() { return Hud().scoreText->text; }

    // A tap in the open play area, below the HUD.
    void TapToJump() { TapPixel(540, 1500); }

    // The current target once it rests at its place.
    ChallengeItem* RestingTarget() {
        for (int i = 0; i < 120; ++i) {
            ChallengeItem* item = TheSpawner().Current();
            if (item && !item->AleadyHit && item->transform().position().x == item->ToPosition.x)
                return item;
            Steps(1);
        }
        return nullptr;
    }

    // The ball put on a zone of the resting target: the ball's own contact counts the hit.
    void HitZone(Obstacle::Part part, bool settle = true) {
        ChallengeItem* item = RestingTarget();
        ASSERT_NE(item, nullptr) << "no target came in";
        Obstacle* zone = nullptr;
        for (Obstacle* o : item->gameObject()->GetComponentsInChildren<Obstacle>())
            if (o->part == part) zone = o;
        ASSERT_NE(zone, nullptr);
        int before = Reg::Get().HitHead;
        Vec3 at = zone->transform().position();
        // Clear of the body below the head.
        if (part == Obstacle::Part::Head) at.y += 0.25f;
        BallBody().SetPosition({at.x, at.y});
        BallBody().SetVelocity({0, 0});
        for (int i = 0; i < 10 && Reg::Get().HitHead == before; ++i) Steps(1);
        ASSERT_EQ(Reg::Get().HitHead, before + 1) << "the zone did not count";
        // The score's pulse and the streak step.
        if (settle) StepsFor(0.3f);
    }

    // Steps until the run ends or the time passes.
    void RunUntilOver(float seconds) {
        for (float t = 0; t < seconds && Controller() && !Controller()->_isFreeze; t += 0.02f)
            Steps(1);
    }
    template <class D>
    static D* Top() {
        auto entries = Dialog::StackEntries();
        return entries.empty() ? nullptr : dynamic_cast<D*>(entries.back());
    }
};

TEST_F(ArcadeRunTest, AStickmanNotificationLaunchIsHandledOnceByTheRunsPage) {
    StartScript(
        R"({"answers": [{"class": "KorvelPlayerActivity", "method": "isStickManNotify", "answer": true}]})");
    Reg::Get().isFromStickManNotify = false;
    EnterRun();
    EXPECT_TRUE(Reg::Get().isFromStickManNotify);
    EXPECT_FALSE(SceneNavigator::mIsChallenge) << "the launch leaves challenge mode";
    // Handled: a second run keeps its mode.
    EnterRun();
    EXPECT_TRUE(SceneNavigator::mIsChallenge);
}

TEST_F(ArcadeRunTest, AFreshRunWaitsForATapBelowTheStripAndEachTapBouncesTheBall) {
    EnterRun();
    ChallengeController& c = *Controller();
    ChallengeItem* first = RestingTarget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TheSpawner().currentIndex, 0);
    EXPECT_FALSE(TheSpawner().InLeft) << "the first target comes from the right";
    EXPECT_EQ(first->transform().position().y, -2);
    EXPECT_TRUE(c.blockObjects.empty()) << "stage 1 opens without walls";
    EXPECT_FALSE(Hud().timerProgress->IsRunning()) << "no countdown for a scene's first target";
    EXPECT_FLOAT_EQ(c.obstacleDuration, 10);
    ASSERT_TRUE(Hud().guideObject);

    // A tap on the top strip's title neither starts the run nor jumps.
    TapPixel(700, 100);
    Steps(5);
    EXPECT_FALSE(c.isStarted);
    EXPECT_TRUE(Hud().guideObject->activeSelf());
    float restY = BallAt().y;

    TapToJump();
    EXPECT_TRUE(c.isStarted);
    EXPECT_FALSE(Hud().guideObject) << "the tap guide is gone";
    EXPECT_NEAR(BallBody().velocity().x, 3.5f, 1e-3f) << "toward the target's side";
    StepsFor(0.3f);
    EXPECT_GT(BallAt().y, restY + 1);

    // Taps in quick succession do not lengthen a jump: the jump timer is not restarted while a
    // jump is in progress, so three taps within 0.1 s reach the height of one.
    auto peakOf = [this](int taps) {
        StepsFor(3);
        float from = BallAt().y;
        for (int i = 0; i < taps; ++i) TapToJump();
        float peak = from;
        for (int i = 0; i < 100; ++i, Steps(1)) peak = std::max(peak, BallAt().y);
        return peak - from;
    };
    float one = peakOf(1);
    EXPECT_GT(one, 3);
    EXPECT_NEAR(peakOf(3), one, 0.05f);
}

TEST_F(ArcadeRunTest, ATapIsTakenOnceWhetherAFrameRunsNoPhysicsStepOrSeveral) {
    EnterRun();
    ChallengeController& c = *Controller();
    // Frames of a quarter physics step: the finger goes down and up in frames that run no step.
    TouchDown(540, 1500);
    Step(1, 0.005f);
    TouchUp(540, 1500);
    Step(1, 0.005f);
    EXPECT_FALSE(c.isStarted) << "no step has run yet";
    Step(2, 0.005f);
    EXPECT_TRUE(c.isStarted) << "the kept tap starts the run";
    EXPECT_GT(BallBody().velocity().y, 5);

    // A frame of ten physics steps sees its tap once: the jump ends within the frame and is not
    // begun again by the same tap.
    StepsFor(0.3f);
    ASSERT_FALSE(c.isBallTowardsUp);
    TouchDown(540, 1500);
    Step(1, 0.2f);
    EXPECT_FALSE(c.isBallTowardsUp);
    EXPECT_EQ(c.ballMoveTimer, 0);
    EXPECT_GT(BallBody().velocity().y, 5) << "it jumped";
    TouchUp(540, 1500);
    Steps(1);

    // Back on the floor, a quick tap between two steps still jumps.
    StepsFor(2.5f);
    ASSERT_LT(std::abs(BallBody().velocity().y), 1);
    TouchDown(540, 1500);
    Step(1, 0.01f);
    TouchUp(540, 1500);
    Step(3, 0.01f);
    EXPECT_GT(BallBody().velocity().y, 5);
}

TEST_F(ArcadeRunTest, HitsScoreByTheirZoneAndPolePointsInARowBuildTheFireStreak) {
    EnterRun();
    ChallengeController& c = *Controller();
    TapToJump();
    float coins = GameRecord::CoinsVolume();
    auto calls = [this] { return CallsOf("performHapticFeedback").size(); };

    struct Hit {
        Obstacle::Part part;
        int score;
        const char* status;
        bool onFire;
    };
    const Hit hits[] = {
        {Obstacle::Part::Body, 1, "", false},
        {Obstacle::Part::Head, 3, "", false},
        {Obstacle::Part::PolePoint, 6, "Perfect", false},
        {Obstacle::Part::PolePoint, 12, "Perfect x 2", false},
        {Obstacle::Part::PolePoint, 21, "Perfect x 3", true},
        {Obstacle::Part::PolePoint, 33, "Perfect x 4", true},
        {Obstacle::Part::Head, 35, "", false},
    };
    size_t hapticsBefore = calls();
    std::vector<size_t> haptics;
    for (const Hit& hit : hits) {
        SCOPED_TRACE(hit.score);
        HitZone(hit.part);
        EXPECT_EQ(GameRecord::GetCurScore(), hit.score);
        EXPECT_EQ(ScoreText(), std::to_string(hit.score));
        EXPECT_EQ(Hud().scoreStatusText->text, hit.status);
        const std::string& sprite =
            ChallengeBall::Instance()->gameObject()->GetComponent<SpriteRenderer>()->sprite;
        EXPECT_EQ(sprite == BallManager::GetBallSprite(BallType::Ball_Fire_Purple), hit.onFire);
        haptics.push_back(calls() - hapticsBefore);
    }
    EXPECT_EQ(c.prefectContinuousCount, 0);
    // A haptic pulse from the third Perfect on.
    EXPECT_EQ(haptics, (std::vector<size_t>{0, 0, 0, 0, 1, 2, 2}));
    // Each point is a coin, credited when its flight lands.
    StepsFor(3);
    EXPECT_FLOAT_EQ(GameRecord::CoinsVolume(), coins + 35);
}

TEST_F(ArcadeRunTest, AHitsPointsFlyUpFromTheScoreAndAreGoneWithinASecond) {
    EnterRun();
    TapToJump();
    HitZone(Obstacle::Part::PolePoint, false);
    Text& plus = *Hud().scoreAdditionText;
    Text& score = *Hud().scoreText;
    float home = score.transform().position().y;
    StepsFor(0.06f);
    EXPECT_EQ(plus.text, "");
    EXPECT_GT(score.transform().localScale().x, 1) << "the score swells";
    StepsFor(0.06f);
    EXPECT_EQ(plus.text, "+3");
    EXPECT_EQ(score.text, "3");
    StepsFor(0.2f);
    EXPECT_NEAR(plus.transform().position().y, home + 1.2f, 0.01f);
    EXPECT_NEAR(plus.transform().localScale().x, 1, 0.01f);
    EXPECT_FLOAT_EQ(score.transform().localScale().x, 1);
    StepsFor(0.55f);
    EXPECT_EQ(plus.text, "") << "gone 0.8 s after the hit";
    EXPECT_NEAR(plus.transform().position().y, home, 0.01f);
}

TEST_F(ArcadeRunTest, TheTenthHitEntersStageTwoAndEachHitBuildsTheWallOfItsCode) {
    EnterRun();
    ChallengeController& c = *Controller();
    Reg& reg = Reg::Get();
    TapToJump();
    std::vector<int> stageOne = reg.CurrentStageDifficulties;
    ASSERT_EQ(stageOne.size(), 10u);
    int wallsSeen = 0;
    for (int hit = 1; hit <= 10; ++hit) {
        SCOPED_TRACE(hit);
        std::vector<Weak<GameObject>> walls = c.blockObjects;
        wallsSeen += static_cast<int>(!walls.empty());
        HitZone(Obstacle::Part::Body);
        for (auto& wall : walls) EXPECT_FALSE(wall) << "a wall outlived its target";
        EXPECT_EQ(c.currentStage, hit < 10 ? 1 : 2);
        const std::vector<int>& codes = reg.CurrentStageDifficulties;
        if (hit < 10) {
            ASSERT_EQ(codes.size(), static_cast<size_t>(10 - hit));
            EXPECT_EQ(codes.front(), stageOne[static_cast<size_t>(hit)]);
        }
        EXPECT_EQ(c.blockObjects.empty(), codes.front() == 0);
        EXPECT_LE(c.blockObjects.size(), 2u);
    }
    EXPECT_EQ(wallsSeen, 3) << "stage 1's three walls";
    // Stage 2's own table, dealt afresh.
    std::vector<int> dealt = reg.CurrentStageDifficulties;
    ASSERT_EQ(dealt.size(), 10u);
    EXPECT_EQ(dealt[0], 0);
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 2, 2, 3}));
}

TEST_F(ArcadeRunTest, TheCountdownEndsTheRunOnTheFloorAndAReviveGoesOnWithTheScore) {
    EnterRun();
    TapToJump();
    HitZone(Obstacle::Part::Head);
    ChallengeController& c = *Controller();
    TimerProgress& timer = *Hud().timerProgress;
    StepsFor(0.3f);
    EXPECT_TRUE(timer.IsRunning()) << "the second target's countdown runs";
    EXPECT_FLOAT_EQ(timer.TotalTime(), 10);

    // Held up in the air when the time runs out: no game over, and taps stop working.
    for (int i = 0; i < 700 && !c.isTimeout; ++i) {
        BallBody().SetPosition({0, 2});
        BallBody().SetVelocity({0, 0});
        Steps(1);
    }
    ASSERT_TRUE(c.isTimeout);
    EXPECT_EQ(timer.CurrentTime(), 0);
    EXPECT_TRUE(Hud().timerProgress->timeoutText->gameObject()->activeSelf());
    EXPECT_TRUE(timer.IsWarning()) << "the bar is red and pulsing";
    EXPECT_FALSE(c._isFreeze);
    TapToJump();
    EXPECT_LT(BallBody().velocity().y, 1) << "no jump once the time is out";

    // Landing ends the run: the revive dialog with the score beside the best.
    RunUntilOver(3);
    ASSERT_TRUE(c._isFreeze);
    StepsFor(0.2f);
    auto* over = Top<InfiniteChallengeClearDialog>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->dialogContext->Score, 2);
    EXPECT_EQ(ScoreText(), "") << "the HUD's score makes way for the dialog";

    // The free first revive reloads the scene with the run as it stood.
    std::vector<int> codes = Reg::Get().CurrentStageDifficulties;
    Weak<ChallengeController> before(&c);
    over->OnVideoButtonClick();
    StepsFor(1.5f);
    ChallengeController* revived = Controller();
    ASSERT_NE(revived, nullptr);
    EXPECT_FALSE(before) << "the scene was loaded again";
    EXPECT_TRUE(revived->isRevive);
    EXPECT_EQ(Reg::Get().HitHead, 1);
    EXPECT_EQ(Reg::Get().HitHeadOffsetForTimeCalc, 3);
    EXPECT_EQ(Reg::Get().CurrentStageDifficulties, codes);
    EXPECT_EQ(GameRecord::GetCurScore(), 2);
    EXPECT_EQ(ScoreText(), "2");
    EXPECT_FALSE(Hud().guideObject->activeSelf());
    EXPECT_EQ(BallAt().x, 0);
    EXPECT_EQ(TheSpawner().currentIndex, 0);
    EXPECT_FALSE(Hud().timerProgress->IsRunning());
    EXPECT_EQ(revived->prefectContinuousCount, 0);

    // The run goes on from its score.
    TapToJump();
    HitZone(Obstacle::Part::Body);
    EXPECT_EQ(GameRecord::GetCurScore(), 3);
    EXPECT_EQ(Reg::Get().HitHead, 2);
}

TEST_F(ArcadeRunTest, TimesUpStaysReadableAboveTheReviveDialogsPictureInEveryLanguage) {
    EnterRun();
    TapToJump();
    HitZone(Obstacle::Part::Head);
    ChallengeController& c = *Controller();
    for (int i = 0; i < 700 && !c.isTimeout; ++i) {
        BallBody().SetPosition({0, 2});
        BallBody().SetVelocity({0, 0});
        Steps(1);
    }
    ASSERT_TRUE(c.isTimeout);
    RunUntilOver(3);
    StepsFor(0.6f);  // the dialog's parts have slid into place
    ASSERT_NE(Top<InfiniteChallengeClearDialog>(), nullptr);
    Text* timeout = Hud().timerProgress->timeoutText.Get();
    ASSERT_NE(timeout, nullptr);
    ASSERT_TRUE(timeout->gameObject()->activeSelf());
    LocalizedText* localized = timeout->gameObject()->GetComponent<LocalizedText>();
    ASSERT_NE(localized, nullptr);

    // The text's band on the empty bar (reference pixels): its red letters show through the
    // dialog's dimming, and none of the dialog's own bright picture lies over them.
    constexpr int kLeft = 280, kRight = 880, kTop = 240, kBottom = 285;
    for (const auto& language : LanguageManager::kLanguages) {
        SCOPED_TRACE(language.code);
        LanguageManager::Instance().SelectLang(language.code);
        localized->SetLocalizedText();
        auto shot = Capture();
        DrawOnlyCaptures();
        ASSERT_TRUE(shot);
        int letters = 0, covered = 0;
        for (int y = kTop; y < kBottom; ++y)
            for (int x = kLeft; x < kRight; ++x) {
                Color p = shot->Pixel(shot->width * x / 1080, shot->height * y / 1920);
                if (p.r - p.g > 0.06f) ++letters;
                if (p.r + p.g + p.b > 1.2f) ++covered;
            }
        EXPECT_GT(letters, 40) << "no time-out text to read";
        EXPECT_EQ(covered, 0) << "the dialog's picture lies over the time-out text";
    }
}

TEST_F(ArcadeRunTest, RestartBeginsAFreshRunAndLeavesTheBestScoreAlone) {
    GameRecord::UpdateMaxScore(kArcade, 4);
    EnterRun();
    TapToJump();
    HitZone(Obstacle::Part::Head);
    HitZone(Obstacle::Part::PolePoint);
    ASSERT_EQ(GameRecord::GetCurScore(), 5);
    TapPixel(kRestart[0], kRestart[1]);
    StepsFor(1.5f);
    ASSERT_NE(Controller(), nullptr);
    EXPECT_FALSE(Controller()->isRevive);
    EXPECT_EQ(GameRecord::GetCurScore(), 0);
    EXPECT_EQ(Reg::Get().HitHead, 0);
    EXPECT_EQ(Reg::Get().HitHeadOffsetForTimeCalc, 0);
    EXPECT_EQ(GameRecord::GetMaxScore(kArcade), 4);
    EXPECT_TRUE(Hud().guideObject->activeSelf());
    EXPECT_EQ(ScoreText(), "");
}

TEST_F(ArcadeRunTest, TouchingDangerBurstsTheBallAndOffersTheRevive) {
    EnterRun();
    TapToJump();
    HitZone(Obstacle::Part::Body);
    GameObject* spikes = GameObject::Find("Borders/Top/Spikes");
    ASSERT_NE(spikes, nullptr);
    ChallengeBall& ball = *ChallengeBall::Instance();
    BallBody().SetPosition({0, spikes->transform().position().y - 0.1f});
    RunUntilOver(0.2f);
    ASSERT_TRUE(Controller()->_isFreeze);
    EXPECT_TRUE(ball.isFinish);
    EXPECT_FALSE(ball.gameObject()->activeSelf());
    EXPECT_NE(GameObject::Find("FailBurst"), nullptr);
    StepsFor(1.1f);
    EXPECT_EQ(GameObject::Find("FailBurst"), nullptr) << "the burst lasts a second";
    auto* over = Top<InfiniteChallengeClearDialog>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->dialogContext->Score, 1);
    EXPECT_EQ(GameRecord::GetRemainingCount(kArcade), 2) << "the game over spends a try";
}

TEST_F(ArcadeRunTest, WithoutAReviveLeftDangerEndsTheRunAndTheBestScoreStaysOnDisk) {
    const auto prefsFile = TempDir() / "prefs";
    PlayerPrefs::Open(prefsFile);
    EnterRun();
    ChallengeInfos::Instance()->continueCount = 2;
    TapToJump();
    HitZone(Obstacle::Part::Head);
    HitZone(Obstacle::Part::Head);
    // Into the spikes under the ceiling.
    GameObject* spikes = GameObject::Find("Borders/Top/Spikes");
    ASSERT_NE(spikes, nullptr);
    Vec3 at = spikes->transform().position();
    outcomes.clear();
    BallBody().SetPosition({0, at.y - 0.1f});
    for (int i = 0; i < 10 && outcomes.empty(); ++i) Steps(1);
    EXPECT_EQ(outcomes, std::vector<bool>{false}) << "the ball's fail";
    StepsFor(1.5f);
    EXPECT_EQ(World::Get().activeSceneName(), "ChallengeList");
    EXPECT_EQ(GameRecord::GetCurScore(), 0);

    // As a new start of the program reads it.
    PlayerPrefs::OpenInMemory();
    EXPECT_EQ(GameRecord::GetMaxScore(kArcade), 0);
    PlayerPrefs::Open(prefsFile);
    EXPECT_EQ(GameRecord::GetMaxScore(kArcade), 4);
    // The list's arcade cell shows it.
    GameObject* content = GameObject::Find("Canvas/Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    std::vector<std::string> progress;
    for (ChallengeCell* cell : content->GetComponentsInChildren<ChallengeCell>(true))
        progress.push_back(cell->progressText->text);
    EXPECT_NE(std::find(progress.begin(), progress.end(), "Best score: 4"), progress.end());
}

TEST_F(ArcadeRunTest, TheBackKeyPausesTheRunAndNeverLeavesTheScene) {
    EnterRun();
    TapToJump();
    Input::KeyDown(Key::Back);
    Steps(1);
    auto* pause = Top<PauseDialog>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->dialogContext->IsChallenge);
    EXPECT_EQ(Time::timeScale(), 0) << "the run stands still";
    Vec3 held = BallAt();
    Steps(10);
    EXPECT_EQ(BallAt().y, held.y);
    // The second press closes the dialog, not the scene.
    Input::KeyDown(Key::Back);
    Steps(2);
    EXPECT_EQ(Top<PauseDialog>(), nullptr);
    EXPECT_EQ(World::Get().activeSceneName(), "Level1401");
    EXPECT_EQ(Time::timeScale(), 1);

    // Once the run is over the back key opens no pause dialog: it reaches the revive dialog.
    Controller()->GameOver(false);
    Steps(1);
    ASSERT_NE(Top<InfiniteChallengeClearDialog>(), nullptr);
    Controller()->HandleBackEvent();
    Steps(1);
    EXPECT_EQ(Top<PauseDialog>(), nullptr);
    EXPECT_EQ(World::Get().activeSceneName(), "Level1401");
}

TEST_F(ArcadeRunTest, TheTopStripIsMeasuredInTheCanvasOwnPixelsOnAWideScreen) {
    // A 3:4 screen: the HUD's canvas matches the width, so the strip is 200 x 1440 / 1080 px.
    Screen::Set(1440, 1920, 420);
    EnterRun();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto inside = [camera](float pixelsFromTop) {
        Vec3 world = camera->ScreenToWorldPoint({720, 1920 - pixelsFromTop, 0});
        world.z = 0;
        return Controller()->IsPointInsideNavBar(world);
    };
    EXPECT_TRUE(inside(250));
    EXPECT_FALSE(inside(280));
    EXPECT_EQ(Controller()->navBarHeight, 266);
    Screen::Set(1080, 1920, 420);
}

}  // namespace
}  // namespace bm
