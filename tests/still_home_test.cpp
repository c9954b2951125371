// A page as a window shows it: once its entrance has played, a page left alone draws no frame
// at all, and the next tap draws again. (The home pages are never still: the tap-to-start text
// blinks and the stage dances, so the settings page stands for a still one.)
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class StillHomeTest : public GameScenesFixture {};

TEST_F(StillHomeTest, AStillPageDrawsNothingForASecondAndDrawsAgainOnTheNextTap) {
    RenderSystem* render = EnableRendering();
    ASSERT_TRUE(render);
    render->SetPolicy(RenderSystem::Policy::WhenChanged);
    StartGame();
    ASSERT_TRUE(LoadScene("Settings"));
    StepsFor(3);
    ASSERT_GT(render->framesDrawn(), 0);

    long before = render->framesDrawn();
    StepsFor(1);
    EXPECT_EQ(render->framesDrawn(), before) << "a still page drew frames";
    EXPECT_TRUE(World::Get().Idle()) << "nothing on the page moves, yet it keeps ticking";

    // A tap on the empty lower part of the page, where nothing reacts to it.
    TapPixel(540, 1800);
    EXPECT_GT(render->framesDrawn(), before);
}

}  // namespace
}  // namespace bm
