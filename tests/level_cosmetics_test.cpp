// The player's cosmetics in a level: strokes drawn in the chosen ink, and a fire ball's own
// burst where it fails.
#include <gtest/gtest.h>

#include "data/ball_manager.h"
#include "data/ink_color_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "level/ball.h"
#include "level/quillarc_painter.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

// These tests choose a cosmetic through its manager, open a test level and look at what the level
// made of it. The ink is read off the drawn line and the powder, the ball's skin off the burst
// left by a fail. The choice has to be made before the level opens, and each case resets the
// manager first so that the last choice does not carry over.
class LevelCosmeticsTest : public LevelFixture {};

TEST_F(LevelCosmeticsTest, StrokesAndPowderTakeTheInkColourInUse) {
    struct Case {
        const char* name;
        InkColorType ink;
        bool gift;
    } cases[] = {{"default", InkColorType::Black, false},
                 {"bought", InkColorType::Blue, false},
                 {"gift", InkColorType::Purple, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InkColorManager::ResetForTests();
        if (c.gift)
            InkColorManager::Instance().SelectGiftColor(c.ink);
        else
            InkColorManager::Instance().SelectColor(c.ink);
        StartData(Config());
        OpenLevel();
        Stroke({{-1, -2}, {0, -2}, {1, -2}});
        auto lines = GameObject::FindGameObjectsWithTag("Line");
        // A single line shows that the stroke of the case before went with its level.
        ASSERT_EQ(lines.size(), 1u);
        auto* renderer = lines[0]->GetComponent<LineRenderer>();
        Color expected = InkColorManager::GetColor(c.ink);
        EXPECT_EQ(renderer->startColor, expected);
        EXPECT_EQ(renderer->endColor, expected);
        ASSERT_NE(QuillarcPainter::Instance()->powderSystem(), nullptr);
        EXPECT_EQ(QuillarcPainter::Instance()->powderSystem()->startColor, expected);
    }
}

TEST_F(LevelCosmeticsTest, AFireBallFailsWithItsOwnBurstAndAPlainBallWithTheScenes) {
    struct Case {
        BallType ball;
        const char* burst;
    } cases[] = {{BallType::Ball, "FailBurst"},
                 {BallType::Ball8, "FailBurst"},
                 {BallType::Ball_Fire, "BallFailParticle_Fire"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.burst);
        BallManager::ResetForTests();
        BallManager::Instance().SelectBall(c.ball, false);
        StartData(Config());
        OpenLevel();
        Ball* ball = Ball::Instance();
        ASSERT_NE(ball, nullptr);
        // Read before the fail, so that the burst is compared with the place where the ball was.
        Vec3 at = ball->transform().position();
        ball->OnFail();
        // The burst is known by its object name, which is what tells the fire ball's from the
        // scene's.
        GameObject* burst = GameObject::Find(c.burst);
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->transform().position(), at);
        EXPECT_TRUE(burst->GetComponent<ParticleSystem>()->isPlaying());
    }
}

}  // namespace
}  // namespace bm
