// The classic home's title at launch: the two words slide in, the ball and the star drop onto
// the logo, the ball rolls to the finish and both burst; a later visit shows the logo at rest.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/rect_transform.h"
#include "screens/home_controller.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class HomeLaunchTest : public GameScenesFixture {
protected:
    HomeController* OpenHome() {
        StartGame();
        EXPECT_TRUE(LoadScene("Home"));
        Steps(1);
        return HomeController::Instance();
    }
    static size_t Bursts() {
        size_t n = 0;
        for (GameObject* o : World::Get().roots())
            if (o->activeInHierarchy() && o->GetComponent<ParticleSystem>() &&
                o->name().rfind("Home", 0) == 0 && o->name().find("Burst") != std::string::npos)
                ++n;
        return n;
    }
};

TEST_F(HomeLaunchTest, TheLaunchSlidesTheWordsInDropsTheBallAndStarAndEndsInTwoBursts) {
    HomeController::launchAnimationPlayed = false;
    HomeController* page = OpenHome();
    ASSERT_NE(page, nullptr);
    RectTransform* left = page->titleLeftWordImage.Get();
    RectTransform* right = page->titleRightWordImage.Get();
    ASSERT_TRUE(left && right && page->letterAImage && page->ballImage && page->starImage);
    // The words start 750 out to each side and meet in 0.3 s.
    EXPECT_LT(left->anchoredPosition().x, -700);
    EXPECT_GT(right->anchoredPosition().x, 700);
    EXPECT_FALSE(page->letterAImage->activeSelf());
    auto* ball = page->ballImage->GetComponent<Rigidbody2D>();
    ASSERT_NE(ball, nullptr);
    EXPECT_TRUE(ball->IsSleeping()) << "nothing falls before the words are in";
    const Vec3 ballStart = page->ballImage->transform().position();
    StepsFor(0.36f);
    EXPECT_NEAR(left->anchoredPosition().x, -195, 1);
    EXPECT_NEAR(right->anchoredPosition().x, 255, 1);
    EXPECT_TRUE(page->letterAImage->activeSelf());
    EXPECT_FLOAT_EQ(ball->gravityScale(), 100);
    StepsFor(0.1f);
    EXPECT_LT(page->ballImage->transform().position().y, ballStart.y) << "the ball falls";

    // It lands on the logo, is pushed along it and reaches the finish.
    for (int i = 0; i < 400 && page->ballImage->activeSelf(); ++i) Steps(1);
    EXPECT_FALSE(page->ballImage->activeSelf());
    EXPECT_FALSE(page->starImage->activeSelf());
    EXPECT_EQ(Bursts(), 2u);
    StepsFor(1.1f);
    EXPECT_EQ(Bursts(), 0u) << "each burst goes after a second";
}

TEST_F(HomeLaunchTest, ALaterVisitShowsTheLogoAtRest) {
    HomeController::launchAnimationPlayed = true;
    HomeController* page = OpenHome();
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->titleLeftWordImage->anchoredPosition().x, -195, 1);
    EXPECT_TRUE(page->letterAImage->activeSelf());
    EXPECT_FALSE(page->ballImage->activeSelf());
    EXPECT_FALSE(page->starImage->activeSelf());
    StepsFor(2);
    EXPECT_EQ(Bursts(), 0u);
}

}  // namespace
}  // namespace bm
