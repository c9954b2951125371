// The arcade's wall builder on the shipped scene and its block templates: where each code puts
// its wall, the shapes of the four families and that every shape of a family does come up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "challenge/arcade/challenge_ball.h"
#include "challenge/block_spawner.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "level/objects/ping_pong_movers.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

// Builds walls one at a time through the scene's BlockSpawner and checks where they stand and
// which shapes they take. The fixture enters the arcade challenge under a fixed random seed and
// keeps the builder and the screen height H for the tests. Most walls go through Build, which
// copies each block into a Piece and destroys it, so walls from successive draws do not pile up.
// The last test spawns its wall directly, because it needs the live blocks to watch them move.
class ArcadeWallsTest : public GameScenesFixture {
protected:
    void SetUp() override {
        GameScenesFixture::SetUp();
        Random::Seed(102);
        StartGame();
        ASSERT_TRUE(SceneNavigator::StartChallenge(5, false));
        // The builder and the screen size are read only after these frames, once the challenge has
        // been started.
        Steps(2);
        builder = GameObject::Find("BlockSpawner")->GetComponent<BlockSpawner>();
        ASSERT_NE(builder, nullptr);
        H = Reg::Get().ScreenSize.y;
    }

    void PutBallAt(float x) {
        Transform& t = ChallengeBall::Instance()->transform();
        // Only x changes. No frame runs between this call and the spawn in Build, so the ball is
        // still at x when the wall is placed.
        t.SetPosition({x, t.position().y, 0});
    }

    // A wall's blocks, each described by kind and shape, then destroyed.
    struct Piece {
        bool danger;
        bool moving;
        Vec3 at;
        float height;
    };
    std::vector<Piece> Build(int code, bool inLeft) {
        std::vector<Piece> pieces;
        auto blocks = builder->Spawn(code, inLeft);
        // No wall comes back as an empty list, so callers assert that the list is not empty before
        // checking pieces.
        if (!blocks) return pieces;
        for (GameObject* b : *blocks) {
            EXPECT_EQ(b->transform().parent(), &builder->transform());
            EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.3f);
            pieces.push_back({b->CompareTag("Danger"),
                              b->GetComponent<VerticalTranslate>() != nullptr,
                              b->transform().position(), b->transform().localScale().y});
            Destroy(b);
        }
        Steps(1);
        return pieces;
    }

    BlockSpawner* builder = nullptr;
    float H = 0;
};

TEST_F(ArcadeWallsTest, EachCodeStandsItsWallBetweenTheBallAndTheTarget) {
    EXPECT_FALSE(builder->Spawn(0, true)) << "code 0: no wall";
    struct Case {
        int code;
        float ballX;
        bool inLeft;
        float x;
    } cases[] = {
        {1, 0, true, -1.74f}, {1, 0, false, 1.74f}, {1, 2, false, 1.74f + 0.84f},
        {2, 0, true, -1.5f},  {3, 2, false, 2.5f},  {4, -1, true, -2},
        {5, 0, true, -1},     {9, 3, false, 3},
    };
    // For codes 2 to 4 the expected x is halfway between the ball and 3 on the target's side: ball
    // at 2, target right, gives (2 + 3) / 2 = 2.5. For code 1, moving the ball from 0 to 2 shifts
    // the wall by only 0.84.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PutBallAt(c.ballX);
        std::vector<Piece> pieces = Build(c.code, c.inLeft);
        ASSERT_FALSE(pieces.empty());
        for (const Piece& p : pieces) EXPECT_NEAR(p.at.x, c.x, 1e-4f);
    }
}

TEST_F(ArcadeWallsTest, TheFamiliesBuildTheirShapesAndEachShapeComesUp) {
    const float R = 0.3f;
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
        for (int code : {1, 2, 3, 4}) {
            std::vector<Piece> pieces = Build(code, draw % 2 == 0);
            ASSERT_FALSE(pieces.empty());
            std::string shape = std::to_string(code) + ":";
            // Letters follow the order of the blocks, so "2:PD" and "2:DP" are different shapes.
            // Moving is tested first, so a moving block is M whether or not it is dangerous.
            for (const Piece& p : pieces) shape += p.moving ? "M" : p.danger ? "D" : "P";
            seen.insert(shape);
            for (const Piece& p : pieces) {
                if (p.moving) {
                    EXPECT_FLOAT_EQ(p.height, 2);
                } else if (pieces.size() == 1 && code == 1) {
                    // One tall block, raised or lowered by its height.
                    EXPECT_GE(p.height, 4.5f);
                    EXPECT_LE(p.height, 6.5f);
                    // For a height of 5 the centre is at 1 when raised or at -0.25 when lowered.
                    EXPECT_TRUE(std::abs(p.at.y - 0.2f * p.height) < 1e-4f ||
                                std::abs(p.at.y + 0.05f * p.height) < 1e-4f);
                } else if (pieces.size() == 1) {
                    EXPECT_FLOAT_EQ(p.at.y, 1);
                    EXPECT_FLOAT_EQ(p.height, 3);
                }
            }
            if (pieces.size() == 2 && !pieces[0].moving) {
                // The gap pair: the gap's middle lies within 3R of the centre line.
                const Piece& up = pieces[0];
                const Piece& down = pieces[1];
                // Solves for the gap's middle o from the upper block, whose centre lies height +
                // 0.5 above it. With height 3.5 and centre 4.6, o is 0.6, and the lower centre
                // must then be at 0.6 - 4 = -3.4.
                float o = up.at.y - up.height - 0.5f;
                EXPECT_LE(std::abs(o), 3 * R + 1e-4f);
                EXPECT_GE(std::abs(o), R - 1e-4f);
                EXPECT_NEAR(down.at.y, o - (up.height + 0.5f), 1e-4f);
                EXPECT_FLOAT_EQ(down.height, std::min(3.5f, H - 5 * R));
            }
        }
    }
    const std::set<std::string> shapes = {
        "1:P", "1:PP", "2:PD", "2:DP", "2:D", "2:M", "3:DD", "3:M", "4:MM",
    };
    // Equality works both ways: a listed shape that never came up fails, and so does an unlisted
    // one.
    EXPECT_EQ(seen, shapes);
}

TEST_F(ArcadeWallsTest, FamilyFourMovesOneBlockAboveAndOneBelowTheMiddle) {
    auto blocks = builder->Spawn(4, false);
    ASSERT_TRUE(blocks);
    ASSERT_EQ(blocks->size(), 2u);
    auto* upper = (*blocks)[0]->GetComponent<VerticalTranslate>();
    auto* lower = (*blocks)[1]->GetComponent<VerticalTranslate>();
    ASSERT_TRUE(upper && lower);
    EXPECT_FLOAT_EQ(upper->min, 1);
    EXPECT_FLOAT_EQ(upper->max, H - 4);
    EXPECT_FLOAT_EQ(upper->speed, 3);
    EXPECT_FLOAT_EQ(upper->transform().position().y, 1);
    // The lower block's range mirrors the upper one's: with H at 10 they would cover -6 to -1 and
    // 1 to 6. Both start at the end nearest the middle.
    EXPECT_FLOAT_EQ(lower->min, -(H - 4));
    EXPECT_FLOAT_EQ(lower->max, -1);
    EXPECT_FLOAT_EQ(lower->transform().position().y, -1);
    // They travel within their bounds.
    float top = -100, bottom = 100;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        top = std::max(top, upper->transform().position().y);
        bottom = std::min(bottom, lower->transform().position().y);
    }
    // Positions are sampled once per frame, so the turning point can fall between samples; 0.2
    // allows for that.
    EXPECT_GT(top, H - 4 - 0.2f);
    EXPECT_LT(bottom, -(H - 4) + 0.2f);
}

}  // namespace
}  // namespace bm
