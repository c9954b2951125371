// The back-and-forth movers: they head back inside their bounds from wherever they stand, turn
// at the bounds, and a relative mover's bounds sit around where it stood at start.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "level/objects/ping_pong_movers.h"
#include "level/testing/level_fixture.h"

namespace bm {
namespace {

// Builds movers on bodies of their own and reads the result back as the body's velocity, which is
// what a mover sets.
class PingPongMoversTest : public LevelFixture {
protected:
    // The body is added before the mover, whose Awake looks it up. The bounds can follow later,
    // because FixedUpdate reads them anew.
    template <class M>
    M* MakeMover(Vec2 at, float min, float max) {
        GameObject* block = GameObject::Create("Block");
        block->transform().SetPosition(Vec3(at));
        auto* body = block->AddComponent<Rigidbody2D>();
        // A kinematic body is not pushed by gravity or contacts, so the velocity read back is the
        // one the mover wrote.
        body->SetBodyType(RigidbodyType2D::Kinematic);
        auto* mover = block->AddComponent<M>();
        mover->min = min;
        mover->max = max;
        return mover;
    }
    static Vec2 Velocity(Component* c) {
        return c->gameObject()->GetComponent<Rigidbody2D>()->velocity();
    }
};

// The direction starts at 1, so the two upper cases show that it is really turned. The cases
// standing right on a bound check that the bound itself already counts as outside.
TEST_F(PingPongMoversTest, AMoverOutsideItsBoundsHeadsBackInsideOnItsOwnAxis) {
    struct Case {
        const char* what;
        Vec2 at;
        Vec2 velocity;
    };
    // World bounds -1..2 on y, speed 5.
    for (const Case& c : std::vector<Case>{{"below", {0, -3}, {0, 5}},
                                           {"on the lower bound", {0, -1}, {0, 5}},
                                           {"above", {0, 4}, {0, -5}},
                                           {"on the upper bound", {0, 2}, {0, -5}}}) {
        auto* mover = MakeMover<VerticalTranslate>(c.at, -1, 2);
        Steps(1);
        Vec2 v = Velocity(mover);
        EXPECT_FLOAT_EQ(v.x, c.velocity.x) << c.what;
        EXPECT_FLOAT_EQ(v.y, c.velocity.y) << c.what;
        // Each block is removed, and a step run, before the next case places its own.
        Destroy(mover->gameObject());
        Steps(1);
    }
    // Here x 4 is past the upper bound while y 1 lies inside the same numbers, so -5 on x shows
    // that the horizontal mover reads x.
    auto* sideways = MakeMover<HorizontalTranslate>({4, 1}, -1, 2);
    Steps(1);
    EXPECT_FLOAT_EQ(Velocity(sideways).x, -5);
    EXPECT_FLOAT_EQ(Velocity(sideways).y, 0);
}

TEST_F(PingPongMoversTest, AVerticalMoverGoesBackAndForthBetweenItsBoundsWithFieldsSetLate) {
    auto* mover = MakeMover<VerticalTranslate>({0, 0}, 0, 0);
    // As the arcade spawns it: the fields are set right after it is made.
    mover->min = -0.5f;
    mover->max = 0.5f;
    // From the middle at speed 2 the bounds are reached after about 0.25, 0.75 and 1.25 simulated
    // seconds, which gives the three turns expected below.
    mover->speed = 2;
    float lowest = 0, highest = 0;
    std::vector<int> turns;
    int last = mover->direction;
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        float y = mover->transform().position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        // The new direction is stored, so -1 stands for a turn at the top.
        if (mover->direction != last) turns.push_back(mover->direction);
        last = mover->direction;
    }
    EXPECT_GE(turns.size(), 3u);
    EXPECT_EQ(turns.front(), -1) << "it goes up first and turns at the top";
    // A turn comes only on the step after the bound is crossed, so the block overshoots a little;
    // 0.05 allows for 0.025 seconds of travel at speed 2.
    EXPECT_NEAR(highest, 0.5f, 0.05f);
    EXPECT_NEAR(lowest, -0.5f, 0.05f);
}

// Both blocks stand at 10 on their axis with bounds of -1 and 1. Taken as world bounds these would
// send them back at -5, so a velocity of 5 proves the offset.
TEST_F(PingPongMoversTest, RelativeMoversUseTheirStartAndTheStoppedOneHoldsStill) {
    auto* up = MakeMover<VerticalRelativeTranslate>({0, 10}, -1, 1);
    auto* side = MakeMover<HorizontalRelativeTranslate>({10, 0}, -1, 1);
    Steps(1);
    EXPECT_FLOAT_EQ(Velocity(up).y, 5) << "world y 10 is inside 9..11";
    EXPECT_FLOAT_EQ(Velocity(side).x, 5);
    side->StopTranslate();
    Steps(1);
    EXPECT_FLOAT_EQ(Velocity(side).x, 0);
    // Taken after the stopping step, so that later steps are compared with a block already at
    // rest.
    float x = side->transform().position().x;
    Steps(10);
    EXPECT_NEAR(side->transform().position().x, x, 1e-4f);
    side->StartTranslate();
    Steps(1);
    // FixedUpdate returns before touching direction while stopped, so the mover goes on the way it
    // was heading.
    EXPECT_FLOAT_EQ(Velocity(side).x, 5);
}

}  // namespace
}  // namespace bm
