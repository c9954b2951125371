// The ball of a shipped level wears the skin in use: from the level's start, and again whenever
// the player picks another one during play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ball_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "level/ball.h"
#include "level/game_controller.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class LevelBallSkinTest : public GameScenesFixture {
protected:
    void TearDown() override {
        BallManager::ResetForTests();
        GameScenesFixture::TearDown();
    }
    static std::string Sprite() {
        return Ball::Instance()->gameObject()->GetComponent<SpriteRenderer>()->sprite;
    }
    static std::vector<std::string> Effects() {
        std::vector<std::string> names;
        for (Transform* child : Ball::Instance()->transform().children())
            if (child->gameObject()->name().rfind("BallEffect_", 0) == 0 &&
                !child->gameObject()->isDestroying())
                names.push_back(child->gameObject()->name());
        return names;
    }
};

TEST_F(LevelBallSkinTest, TheBallWearsTheSkinInUseFromTheStartAndAfterEveryChange) {
    StartGame();
    BallManager::ResetForTests();
    BallManager::Instance().SelectBall(BallType::Ball_Fire, false);
    OpenLevel(1);
    ASSERT_NE(Ball::Instance(), nullptr);
    EXPECT_EQ(Sprite(), "Images/Balls/BallEffect/fireball");
    EXPECT_EQ(Effects(), std::vector<std::string>{"BallEffect_Fire"});

    BallManager::Instance().SelectBall(BallType::Ball7, false);
    Steps(1);
    EXPECT_EQ(Sprite(), "Images/Balls/ic_ball_7");
    EXPECT_TRUE(Effects().empty()) << "the fire is taken off";

    BallManager::Instance().SelectBall(BallType::Ball_Fire_Purple, false);
    Steps(1);
    EXPECT_EQ(Effects(), std::vector<std::string>{"BallEffect_Fire_Purple"});

    // A level that keeps its own ball look is left alone.
    GameController::Instance()->updateBall = false;
    BallManager::Instance().SelectBall(BallType::Ball7, false);
    Steps(1);
    EXPECT_EQ(Effects(), std::vector<std::string>{"BallEffect_Fire_Purple"});
}

}  // namespace
}  // namespace bm
