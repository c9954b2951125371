// The pacing rules of the home scene, the level HUD and the community visit.
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/testing/pacing_fixture.h"
#include "data/user_strategy.h"
#include "engine/prefs/player_prefs.h"
#include "framework/navigation/scene_navigator.h"

namespace bm {
namespace {

// Adds nothing to the pacing fixture; TEST_F takes the suite name from this class, so the home
// rules get a suite of their own.
class HomeRulesTest : public PacingFixture {};

TEST_F(HomeRulesTest, TheHomeSceneHasTheStageUnlessTheAndroidSideHidesIt) {
    EXPECT_TRUE(UserStrategy::IsShowStickmanStage());
    EXPECT_EQ(UserStrategy::GetHomeSceneName(), "HomeNew");
    // The stage and the scene name must change together: HomeNew goes with the stage and Home goes
    // without it.
    Answer({{"isHideStickmanStage", true}});
    EXPECT_FALSE(UserStrategy::IsShowStickmanStage());
    EXPECT_EQ(UserStrategy::GetHomeSceneName(), "Home");
}

TEST_F(HomeRulesTest, SixtyLevelsPastTheTutorialUnlockTheChallenges) {
    // The first argument stays at 60 while the second goes from 59 to 60, so the unlock is shown
    // to depend on the second.
    Play(60, 59);
    EXPECT_FALSE(UserStrategy::IsChallengeUnlocked());
    Play(60, 60);
    EXPECT_TRUE(UserStrategy::IsChallengeUnlocked());
    SceneNavigator::mIsChallenge = true;  // the normal progress reads -1 there
    EXPECT_FALSE(UserStrategy::IsChallengeUnlocked());
}

TEST_F(HomeRulesTest, CoinFlightsUseOneSpriteForFiftyCoinsWithinThreeToTwenty) {
    // The count is coins / 50 with the fraction dropped, then held within 3 to 20: 199 gives 3,
    // 200 gives 4, 999 gives 19, and 5000 gives 100, cut to 20. Zero and negative amounts end at
    // the lower bound.
    const std::pair<int, int> cases[] = {{0, 3},    {100, 3},  {-200, 3},  {199, 3},  {200, 4},
                                         {500, 10}, {999, 19}, {1000, 20}, {5000, 20}};
    for (auto [coins, sprites] : cases)
        EXPECT_EQ(UserStrategy::CalculateAnimCoins(coins), sprites) << coins;
}

TEST_F(HomeRulesTest, TheLevelHudShowsItsButtonsFromTheirDisplayLevels) {
    // The rows stand on both sides of each threshold: the community button appears between
    // kTutorial + 6 and + 7, the skin shop button between + 9 and + 10.
    struct Case {
        int order;  // current level order
        bool community, shopSkin;
    } cases[] = {
        {kTutorial + 6, false, false},
        {kTutorial + 7, true, false},
        {kTutorial + 9, true, false},
        {kTutorial + 10, true, true},
        {3, false, false},  // a tutorial level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        GameRecord::SetCurrentLevel(c.order);
        EXPECT_EQ(UserStrategy::ShouldShowCommunity(), c.community);
        EXPECT_EQ(UserStrategy::ShouldShowShopSkinBtn(), c.shopSkin);
    }
    SceneNavigator::mIsChallenge = true;
    EXPECT_FALSE(UserStrategy::ShouldShowCommunity());
    EXPECT_FALSE(UserStrategy::ShouldShowShopSkinBtn());
}

TEST_F(HomeRulesTest, VisitsToTheCommunityAndTheVipGuideAreStamped) {
    UserStrategy::VisitCommunity();
    // Moves the clock so that the two visits have different times; the check against Now() then
    // passes only if the second visit overwrote the stamp of the first.
    Advance(30);
    UserStrategy::VisitCommunity();
    // The default of -1 keeps a key that was never written from matching.
    EXPECT_EQ(PlayerPrefs::GetInt("us_visit_community_count", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("us_visit_community_time", -1), Now());

    EXPECT_FALSE(UserStrategy::ShouldShowVIPGuideInMainPage());
    UserStrategy::RecordLastMainPageVIPGuideShowTime();
    EXPECT_EQ(PlayerPrefs::GetInt("last_mp_show_vip_guide_time", -1), Now());
}

TEST_F(HomeRulesTest, TheRateEntryComesAtThirtyThreeAndSixtyThreeUntilClicked) {
    // 32 and 34 enclose 33, which shows that the entry belongs to that exact level and is not open
    // from there on.
    for (int display : {32, 33, 34, 63}) {
        Play(display, display);
        EXPECT_EQ(UserStrategy::IsShowRateGuide(), display == 33 || display == 63) << display;
    }
    // The loop ended at display 63, where the entry was showing, so the false below is due to the
    // click.
    UserStrategy::RecordRateBtnClicked();
    EXPECT_EQ(PlayerPrefs::GetInt("rate_btn_clicked", -1), 1);
    EXPECT_FALSE(UserStrategy::IsShowRateGuide());
}

}  // namespace
}  // namespace bm
