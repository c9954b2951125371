// The shipped scenes' effects as a player meets them: the home play button lit while no stage
// upgrade is affordable and swelling under the finger, and a level's goal star bobbing until
// the ball reaches it and flaring on the win. Pictures of both go to the build folder
// (e2e-shots/).
#include <gtest/gtest.h>

#include <filesystem>

#include "data/game_record.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "framework/effects/play_button.h"
#include "framework/effects/star_animations.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class GoalAndHomeEffectsTest : public GameScenesFixture {
protected:
    void TearDown() override {
        PlayButton::stageUpgrades = nullptr;
        GameScenesFixture::TearDown();
    }
    void Shoot(const std::string& name) {
        fs::path dir = fs::path(BM_BINARY_DIR) / "e2e-shots";
        fs::create_directories(dir);
        auto shot = Capture();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(shot->SavePng(dir / name));
    }
    static float Scale(GameObject* o) { return o->transform().localScale().x; }
};

TEST_F(GoalAndHomeEffectsTest, TheHomePlayButtonIsLitUntilAnUpgradeIsAffordable) {
    EnableRendering();
    StartGame();
    GameRecord::SetCoinsVolume(50);
    ASSERT_TRUE(LoadScene("Home"));
    Steps(2);
    GameObject* light = GameObject::Find("HomePage/PlayLight");
    GameObject* button = GameObject::Find("HomePage/PlayButton");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(light->activeSelf()) << "no stage on this home page: nothing is affordable";
    Shoot("home_play_button.png");

    // A stage store whose cheapest step costs 100: a reward of 60 makes it affordable.
    PlayButton::stageUpgrades = [] {
        return std::optional<PlayButton::AffordableUpgrades>(
            {{GameRecord::CoinsVolume() >= 100 ? 1 : 0, 0}});
    };
    GameRecord::AddCoins(60);
    StepsFor(0.1f);
    EXPECT_TRUE(light->activeSelf());
    StepsFor(0.15f);
    EXPECT_FALSE(light->activeSelf()) << "hidden 0.2 s after the balance changed";

    // The finger on the button swells it; sliding off settles it without starting a level.
    TouchDown(540, 1100);
    StepsFor(0.15f);
    EXPECT_NEAR(Scale(button), 1.1f, 1e-3f);
    TouchMove(540, 1700);
    StepsFor(0.15f);
    EXPECT_NEAR(Scale(button), 1, 1e-3f);
    TouchUp(540, 1700);
    Steps(2);
}

TEST_F(GoalAndHomeEffectsTest, ALevelsGoalStarBobsAndFlaresWhenTheBallReachesIt) {
    EnableRendering();
    StartGame();
    OpenLevel(1);
    DismissLevelGreeting();
    GameObject* goal = GameObject::Find("Level/Target");
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->tag(), "Finish");
    GameObject* effect = goal->FindChild("StarEffect");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->GetComponent<StarAnimations>(), nullptr);
    StepsFor(1.5f);
    EXPECT_GT(Scale(effect), 1.0f) << "popped in and swelling in its bob";
    Shoot("goal_star_idle.png");

    ASSERT_NO_FATAL_FAILURE(DrawHintPath());
    for (int i = 0; i < 600 && outcomes.empty(); ++i) Steps(1);
    ASSERT_FALSE(outcomes.empty());
    EXPECT_TRUE(outcomes.front());
    GameObject* star = effect->FindChild("Star");
    auto* sparks = effect->FindChild("WinEffect")->GetComponent<ParticleSystem>();
    Steps(3);
    EXPECT_GT(sparks->particleCount(), 0) << "the win sparks burst";
    Shoot("goal_star_win.png");
    StepsFor(0.5f);
    EXPECT_FALSE(star->activeSelf());
    EXPECT_FALSE(effect->FindChild("LightCircle")->activeSelf());
    EXPECT_TRUE(goal->activeSelf()) << "the goal with its own effect stays";
}

}  // namespace
}  // namespace bm
