// The home screen as a window shows it: once its entrance has played, a screen left alone
// draws no frame at all, and the next tap draws again.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class StillHomeTest : public GameScenesFixture {};

TEST_F(StillHomeTest, AStillHomeScreenDrawsNothingForASecondAndDrawsAgainOnTheNextTap) {
    RenderSystem* render = EnableRendering();
    ASSERT_TRUE(render);
    render->SetPolicy(RenderSystem::Policy::WhenChanged);
    StartGame();
    ASSERT_TRUE(LoadScene("Home"));
    StepsFor(3);
    ASSERT_GT(render->framesDrawn(), 0);

    long before = render->framesDrawn();
    StepsFor(1);
    EXPECT_EQ(render->framesDrawn(), before) << "a still home screen drew frames";
    EXPECT_TRUE(World::Get().Idle()) << "nothing on the home screen moves, yet it keeps ticking";

    // A tap on the empty lower part of the page, where nothing reacts to it.
    TapPixel(540, 1800);
    EXPECT_GT(render->framesDrawn(), before);
}

}  // namespace
}  // namespace bm
