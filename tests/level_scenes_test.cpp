// The shipped level scenes: each one's hint path, drawn as a stroke, wins the level.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/dialogs/dialog.h"
#include "level/game_controller.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class LevelScenesTest : public GameScenesFixture, public ::testing::WithParamInterface<int> {
protected:
    void Open() {
        StartGame();
        OpenLevel(GetParam());
        // A limit reminder and the pass-rate banner stop play on a first entry.
        DismissLevelGreeting();
        Steps(2);
        ASSERT_EQ(Time::timeScale(), 1);
    }
    void WaitForOutcome() {
        for (int i = 0; i < 600 && outcomes.empty(); ++i) Steps(1);
    }
};

TEST_P(LevelScenesTest, WithoutALineTheBallIsLost) {
    Open();
    // A tap as the first action wakes the world without drawing anything.
    Tap({0, -6});
    WaitForOutcome();
    ASSERT_FALSE(outcomes.empty()) << "Level" << GetParam() << ": no outcome within 12 s";
    EXPECT_FALSE(outcomes.front()) << "Level" << GetParam() << " wins without a line";
}

TEST_P(LevelScenesTest, TheHintPathWins) {
    Open();
    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    ASSERT_FALSE(controller->hintsGroup.empty());
    ASSERT_NO_FATAL_FAILURE(DrawHintPath());
    WaitForOutcome();
    ASSERT_FALSE(outcomes.empty()) << "Level" << GetParam() << ": no outcome within 12 s";
    EXPECT_TRUE(outcomes.front()) << "Level" << GetParam() << " was lost";
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, LevelScenesTest,
                         ::testing::Values(101, 102, 103, 104, 105, 1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace bm
