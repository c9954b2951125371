// The result page's gift and the scratch card's prizes.
#include "data/gift_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/testing/pacing_fixture.h"
#include "data/user_strategy.h"
#include "engine/core/random.h"

namespace bm {
namespace {

class GiftChoiceTest : public PacingFixture {
protected:
    void SetUp() override {
        PacingFixture::SetUp();
        // A fixed seed makes the draws repeatable, so the counted shares below do not vary from
        // run to run.
        Random::Seed(20260314);
    }
    GiftManager& gifts = GiftManager::Instance();
};

TEST_F(GiftChoiceTest, TheRewardButtonAndTheSpinToBallFollowTheDisplayLevel) {
    // 5 and 9 are single exceptions; the others are 10 or above and end in 2, 4, 7 or 9.
    for (int d : {5, 9, 12, 14, 17, 19, 22, 27, 39}) {
        Play(d, d);
        EXPECT_TRUE(gifts.IsShowWinpageVideoButton()) << d;
    }
    // 4 has a fitting last digit but lies below 10, so it must not count.
    for (int d : {4, 6, 10, 11, 13, 15, 20, 38}) {
        Play(d, d);
        EXPECT_FALSE(gifts.IsShowWinpageVideoButton()) << d;
    }
    Play(14, 14);
    EXPECT_FALSE(gifts.EnableSpinToBall());
    Play(15, 15);
    EXPECT_TRUE(gifts.EnableSpinToBall());
}

TEST_F(GiftChoiceTest, FirstClearsBelowThirtyAndLevelsEndingInSevenHaveAFixedGift) {
    // A level is a first clear while its order is not below the highest passed one, as in 22 with
    // 21 passed. The replay of 47 after 60 still has a fixed gift, because the rule for a last
    // digit 7 from 30 on does not ask for a first clear.
    struct Case {
        int display, passed;
        GiftType shown, stageHidden;
    } cases[] = {
        {5, 5, GiftType::SpinReward_Box, GiftType::SpinReward_Box},
        {22, 21, GiftType::SpinReward_Box, GiftType::SpinReward_Box},
        {12, 12, GiftType::SpinReward, GiftType::SpinReward},
        {29, 29, GiftType::SpinReward, GiftType::SpinReward},
        {17, 17, GiftType::ScratchCard, GiftType::Coin_240},
        {27, 27, GiftType::ScratchCard, GiftType::Coin_240},
        {6, 6, GiftType::Coin_240, GiftType::Coin_240},
        {28, 28, GiftType::Coin_240, GiftType::Coin_240},
        {37, 37, GiftType::ScratchCard, GiftType::Coin_240},
        {47, 60, GiftType::ScratchCard, GiftType::Coin_240},  // played again
    };
    for (bool hidden : {false, true}) {
        Answer({{"isHideStickmanStage", hidden}});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.display << " passed " << c.passed
                                            << (hidden ? " without the stage" : ""));
            Play(c.display, c.passed);
            // Repeated because a single draw could hit the expected gift by chance if a level
            // wrongly fell through to the random part.
            for (int draw = 0; draw < 20; ++draw)
                ASSERT_EQ(gifts.GetWinpageGiftType(), hidden ? c.stageHidden : c.shown);
        }
    }
}

TEST_F(GiftChoiceTest, OtherLevelsDrawCoinsFortyTimesInAHundredElseASpin) {
    // 31 is past the fixed table and does not end in 7. 12 and 17 have fixed gifts on a first
    // clear only, and here a later level is already passed.
    for (auto [display, passed] : {std::pair{31, 31}, std::pair{12, 20}, std::pair{17, 18}}) {
        SCOPED_TRACE(display);
        Play(display, passed);
        std::map<GiftType, int> drawn;
        // 60 of 100 values lead to a spin, split evenly: 1200 of 2000 draws make 600 of each kind
        // and leave 800 for coins. The margin of 100 is more than four standard deviations.
        for (int i = 0; i < 2000; ++i) ++drawn[gifts.GetWinpageGiftType()];
        EXPECT_EQ(drawn.size(), 3u);
        EXPECT_NEAR(drawn[GiftType::Coin_240], 800, 100);
        EXPECT_NEAR(drawn[GiftType::SpinReward], 600, 100);
        EXPECT_NEAR(drawn[GiftType::SpinReward_Box], 600, 100);
    }
}

TEST_F(GiftChoiceTest, TheFirstScratchCardAtSeventeenHoldsTheStickman) {
    // The lucky card is still drawn by weight and so never shows the stickman, whose weight is 0.
    // Only the dream card is forced.
    Play(17, 17);
    for (int i = 0; i < 50; ++i) {
        auto prizes = gifts.GetScatcherGiftTypeList();
        ASSERT_NE(prizes[0], GiftType::Stickman);
        ASSERT_EQ(prizes[1], GiftType::Stickman);
    }
    // Played again after passing 18, both cards are drawn, and the weight 0 keeps the stickman
    // out.
    Play(17, 18);
    // 1000 prizes are collected, and the rarest kind has weight 10 of 100, so each drawable kind
    // should turn up.
    std::set<GiftType> drawn;
    for (int i = 0; i < 500; ++i)
        for (GiftType g : gifts.GetScatcherGiftTypeList()) drawn.insert(g);
    EXPECT_EQ(drawn, (std::set<GiftType>{GiftType::Boost1, GiftType::Boost2, GiftType::Coin_200_300,
                                         GiftType::Coin_300_500}));
}

TEST_F(GiftChoiceTest, AfterAnyDoubleCoinsPeriodTheCardsHoldOnlyCoins) {
    Play(31, 31);
    // This setting takes both boosts out of the draw. With the stickman at weight 0, only the two
    // coin prizes remain, and their weights add up to 70.
    UserStrategy::SetDoubleCoinsFuncEnable(true);
    std::map<GiftType, int> drawn;
    for (int i = 0; i < 1000; ++i)
        for (GiftType g : gifts.GetScatcherGiftTypeList()) ++drawn[g];
    EXPECT_EQ(drawn.size(), 2u);
    // Weights 50 and 20 of 2000 prizes.
    EXPECT_NEAR(drawn[GiftType::Coin_200_300], 2000 * 50 / 70, 100);
    EXPECT_NEAR(drawn[GiftType::Coin_300_500], 2000 * 20 / 70, 100);
}

TEST_F(GiftChoiceTest, AWeightedDrawWalksTheTableInOrder) {
    using Table = std::vector<ScratcherRewardItemValue>;
    // An empty table returns before any draw is made.
    EXPECT_EQ(GiftManager::GetScatcherGiftType({}, {}), GiftType::None);
    // Zero total weight takes the first entry left.
    Table zero{{GiftType::Ball, 0}, {GiftType::Hint, 0}};
    // With a sum of 0 the draw value is 0, and no entry passes the test 0 < 0, so the walk ends
    // without a hit and the first remaining entry is taken.
    EXPECT_EQ(GiftManager::GetScatcherGiftType(zero, {}), GiftType::Ball);
    EXPECT_EQ(GiftManager::GetScatcherGiftType(zero, {GiftType::Ball}), GiftType::Hint);
    // Nothing left after the exclusions gives no prize rather than a read past the end.
    EXPECT_EQ(GiftManager::GetScatcherGiftType(zero, {GiftType::Ball, GiftType::Hint}),
              GiftType::None);
    // The sum is 1, so the draw value can only be 0: it passes over the zero weight in front and
    // stops at the second entry.
    Table oneWeighted{{GiftType::Stickman, 0}, {GiftType::NoAd, 1}, {GiftType::Skin, 0}};
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(GiftManager::GetScatcherGiftType(oneWeighted, {}), GiftType::NoAd);
    // The two cards share one table.
    ASSERT_EQ(gifts.LuckyCardValues().size(), 5u);
    EXPECT_EQ(gifts.LuckyCardValues()[3].itemType, GiftType::Coin_200_300);
    EXPECT_EQ(gifts.LuckyCardValues()[3].chance, 50);
    EXPECT_EQ(gifts.DreamCardValues().size(), 5u);
}

}  // namespace
}  // namespace bm
