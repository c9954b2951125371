// When a level offers its hints: free on the easy levels, the button from display level 2, the
// floating hint after the right attempts, and what a level scene loads at its start.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/testing/data_fixture.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"

namespace bm {
namespace {

// Puts the 40 display levels behind a five-level tutorial and lets each test move through them by
// display number. The behaviour counters and the ad readiness hooks live outside the fixture, so
// both are cleared before and after each test.
class HintOfferRulesTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameDataStartup::Run();
        // The tutorial (orders 1 to 5), then display levels 1 to 40 with the teaching level 41 at
        // display level 15 (order 20).
        auto levels = nlohmann::json::array();
        // The index i is the display level. Real ids run from 201 to 240, except that i = 15 gets
        // 41, so the teaching level sits among ordinary easy levels and its exceptions show up
        // against its neighbours.
        for (int i = 1; i <= 40; ++i) levels.push_back(i == 15 ? 41 : 200 + i);
        GameRecord::LoadLevelConfig({{"chapters",
                                      {ChapterConfig(1, "Tutorial", 101, 5),
                                       {{"id", 2}, {"name", "Chapter 1"}, {"levels", levels}}}}});
        behaviour().ClearForTests();
        UserStrategy::SetAdReadiness({});
    }
    void TearDown() override {
        behaviour().ClearForTests();
        // Must run before the next test: the loading test registers lambdas that hold references
        // to its own locals, and these are gone once its body has returned.
        UserStrategy::SetAdReadiness({});
        DataFixture::TearDown();
    }
    static UserBehaviour& behaviour() { return UserBehaviour::Instance(); }
    // The tutorial takes orders 1 to 5, so display 1 is order 6, display 15 is order 20 and
    // display -4 is order 1.
    static int OrderOf(int display) { return display + 5; }
    static void AtDisplay(int display) { GameRecord::SetCurrentLevel(OrderOf(display)); }
};

TEST_F(HintOfferRulesTest, EasyLevelsGiveTheHintFreeAndTheButtonShowsFromDisplayLevelTwo) {
    struct Case {
        int display;
        bool challenge;
        bool free;
        bool button;
    };
    // The rows sit on the edges of the rules: display 1 is free but has no button, 20 is the last
    // free level, and 21 keeps the button though its hint is no longer free. In challenge mode
    // display 12 loses both.
    const Case cases[] = {
        {1, false, true, false},  {2, false, true, true},    {20, false, true, true},
        {21, false, false, true}, {15, false, false, false},  // the teaching level
        {12, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "display " << c.display << (c.challenge ? " challenge" : ""));
        AtDisplay(c.display);
        SceneNavigator::mIsChallenge = c.challenge;
        EXPECT_EQ(UserStrategy::IsHintFree(), c.free);
        EXPECT_EQ(UserStrategy::IsFloatHintFree(), c.free);
        EXPECT_EQ(UserStrategy::ShouldShowLevelHintBtn(), c.button);
    }
    // The flag is static and the last row left it true. Without this reset the tutorial check
    // below would get its false from challenge mode and prove nothing about the tutorial.
    SceneNavigator::mIsChallenge = false;
    AtDisplay(-4);  // a tutorial level: no button, though its display number is small
    EXPECT_FALSE(UserStrategy::ShouldShowLevelHintBtn());
}

TEST_F(HintOfferRulesTest, TheFloatingHintComesAfterOddAttemptsOnEasyLevelsAndFromFourAbove) {
    struct Case {
        int display;
        std::vector<int> offeredAfter;  // of attempts 0 to 8
    };
    // Display 16 is an easy level and offers after every odd count. Display 25 is past the easy
    // range, so it waits for four attempts and then offers after every second one.
    const Case cases[] = {{15 + 1, {1, 3, 5, 7}}, {25, {4, 6, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        AtDisplay(c.display);
        int level = OrderOf(c.display);
        behaviour().ClearForTests();
        std::vector<int> offered;
        for (int attempt = 0; attempt <= 8; ++attempt) {
            // The question comes before the attempt is recorded, so the loop variable equals the
            // number of attempts already counted: at attempt 0 nothing has been recorded yet.
            if (UserStrategy::ShouldShowFloatHintOrHintDialog(level)) offered.push_back(attempt);
            // Failed and abandoned attempts alternate, so the expected lists hold only if both
            // kinds raise the same count.
            if (attempt % 2)
                behaviour().RecordFailLevel(level, 10);
            else
                behaviour().RecordUnfinishedLevel(level, 10);
        }
        EXPECT_EQ(offered, c.offeredAfter);
        // Attempts 0 to 8 make nine records.
        EXPECT_EQ(behaviour().GetRetryCountForShowHint(level), 9);
        EXPECT_EQ(behaviour().GetRetryCountForShowHint(level + 1), 0) << "another level";
    }
    // A dismissed offer starts the count again; the teaching level never offers.
    AtDisplay(16);
    behaviour().RecordFloatHintShow(false);
    EXPECT_FALSE(UserStrategy::ShouldShowFloatHintOrHintDialog(OrderOf(16)));
    // One failure brings the count to 1, which is odd, so display 16 offers again.
    behaviour().RecordFailLevel(OrderOf(16), 0);
    EXPECT_TRUE(UserStrategy::ShouldShowFloatHintOrHintDialog(OrderOf(16)));
    AtDisplay(15);
    // The same count of 1 gave an offer at display 16, so the refusal here comes from the level
    // itself.
    behaviour().RecordFailLevel(OrderOf(15), 0);
    EXPECT_FALSE(UserStrategy::ShouldShowFloatHintOrHintDialog(OrderOf(15)));
}

TEST_F(HintOfferRulesTest, ALevelLoadsOnlyWhatIsNotLoadedYetAndARetryMayBeKeptFromLoadingAgain) {
    bool interstitial = false, topHint = false, doubleVideo = false;
    // The hooks capture the locals by reference, so changing a local later changes the answer
    // without registering the hooks again.
    UserStrategy::SetAdReadiness(
        {[&] { return interstitial; }, [&] { return topHint; }, [&] { return doubleVideo; }});
    struct Case {
        int display;
        bool interstitial, topHint, doubleVideo;
    };
    // Display 5: the result page's button is free there, so no double video is loaded; 12 and
    // 29 end in 2 and 9.
    const Case cases[] = {{5, false, false, false},
                          {6, true, false, false},
                          {12, true, false, true},
                          {21, true, true, false},
                          {29, true, true, true}};
    // Nothing is loaded during this loop, so each answer depends on the display level alone. The
    // hint video is wanted at 21 and 29, where the hint is no longer free, and not at 12, where it
    // is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        AtDisplay(c.display);
        EXPECT_EQ(UserStrategy::IsShouldLoadInterstialAd(), c.interstitial);
        EXPECT_EQ(UserStrategy::IsShouldLoadHintAd(), c.topHint);
        EXPECT_EQ(UserStrategy::IsShouldLoadDoubleAd(), c.doubleVideo);
    }
    // Display 29 wanted all three in the table above, so the refusals that follow can come only
    // from the readiness hooks.
    AtDisplay(29);
    interstitial = topHint = doubleVideo = true;
    EXPECT_FALSE(UserStrategy::IsShouldLoadInterstialAd());
    EXPECT_FALSE(UserStrategy::IsShouldLoadHintAd());
    EXPECT_FALSE(UserStrategy::IsShouldLoadDoubleAd());

    interstitial = topHint = doubleVideo = false;
    behaviour().RecordAdLoaded(true);
    EXPECT_TRUE(UserStrategy::IsShouldLoadHintAd()) << "a retry loads again by default";
    // With the switch on, the recorded load is enough to refuse all three, although the hooks
    // again report nothing as loaded.
    SetRemoteConfig(R"({"disableLoadAdWhenRetry": 1})");
    EXPECT_FALSE(UserStrategy::IsShouldLoadInterstialAd());
    EXPECT_FALSE(UserStrategy::IsShouldLoadHintAd());
    EXPECT_FALSE(UserStrategy::IsShouldLoadDoubleAd());
    // The switch is still on here. Clearing the record brings loading back, so a refusal needs
    // both the switch and the record.
    behaviour().RecordAdLoaded(false);
    EXPECT_TRUE(UserStrategy::IsShouldLoadHintAd());
}

TEST_F(HintOfferRulesTest, TheDoubleVideoIsWorthLoadingWhereTheResultPageOffersItForAVideo) {
    for (int display : {5, 9, 10, 11, 12, 13, 14, 17, 19, 20, 22}) {
        SCOPED_TRACE(display);
        AtDisplay(display);
        bool button = GiftManager::Instance().IsShowWinpageVideoButton();
        // Elsewhere the two answers must agree. At display 5 the right side is false whatever the
        // button says, because the button there needs no video.
        EXPECT_EQ(GiftManager::Instance().IsLoadDoubleAd(), button && display != 5);
    }
}

}  // namespace
}  // namespace bm
