// When rewards, daily coins, offers and the home page's extras are due.
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/testing/pacing_fixture.h"
#include "data/user_strategy.h"
#include "engine/prefs/player_prefs.h"

namespace bm {
namespace {

class RewardRulesTest : public PacingFixture {};

// Each prize belongs to one display level: the boost to 12, the double coins to 22 and the
// stickman to 32. It is due while the highest passed level is not beyond that level, so 12 with 11
// or 12 passed gives the boost and 12 with 13 passed does not.
TEST_F(RewardRulesTest, TheSpinWheelsLuckyPrizesComeOnTheFirstClearOfTheirLevel) {
    struct Case {
        int display, passed;
        bool boost, doubleCoins, stickman;
    } cases[] = {
        {12, 12, true, false, false},  {12, 11, true, false, false},
        {12, 13, false, false, false},  // played again after passing 13
        {22, 22, false, true, false},  {22, 23, false, false, false},
        {32, 32, false, false, true},  {32, 40, false, false, false},
        {13, 13, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.display << " with " << c.passed << " passed");
        Play(c.display, c.passed);
        EXPECT_EQ(UserStrategy::IsLuckyRewardBoost(), c.boost);
        EXPECT_EQ(UserStrategy::IsLuckyRewardDoubleCoins(), c.doubleCoins);
        EXPECT_EQ(UserStrategy::IsLuckyRewardStickman(), c.stickman);
    }
    // Once the wheel granted them, the boost and the double coins are no longer guaranteed.
    Play(12, 12);
    // The table showed that 12 with 12 passed gives the boost, so the refusal that follows can
    // only come from this flag.
    PlayerPrefs::SetInt("is_show_boost_reward_guide", 1);
    EXPECT_FALSE(UserStrategy::IsLuckyRewardBoost());
    Play(22, 22);
    PlayerPrefs::SetInt("is_got_free_double_coins", 1);
    EXPECT_FALSE(UserStrategy::IsLuckyRewardDoubleCoins());
    Play(32, 32);
    // The stickman prize is still offered after both flags were written; neither of them governs
    // it.
    EXPECT_TRUE(UserStrategy::IsLuckyRewardStickman());
}

TEST_F(RewardRulesTest, DoubleCoinsLastHalfAnHourAndEndTheBoostPrizesForGood) {
    EXPECT_FALSE(UserStrategy::IsDoubleCoinsFuncEnable());
    EXPECT_FALSE(UserStrategy::IsDisableRewardBoost());
    UserStrategy::SetDoubleCoinsFuncEnable(true);
    // Switching on writes two keys, the flag and the start time. The -1 default lets a missing key
    // be told from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("double_coins_func_enable", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("double_coins_func_start_time", -1), Now());
    EXPECT_TRUE(UserStrategy::IsDoubleCoinsFuncEnable());
    // The window excludes its end: 1799 seconds after the start the double coins still run, and
    // one second later, at 1800, they are over.
    Advance(1799);
    EXPECT_TRUE(UserStrategy::IsDoubleCoinsFuncEnable());
    Advance(1);
    EXPECT_FALSE(UserStrategy::IsDoubleCoinsFuncEnable());
    // The flag is still 1 at this point, yet the double coins have ended and the boosts are
    // disabled, so neither answer is simply the flag.
    EXPECT_TRUE(UserStrategy::IsDisableRewardBoost());

    // Switching off keeps the start, so the boosts stay off.
    UserStrategy::SetDoubleCoinsFuncEnable(false);
    EXPECT_EQ(PlayerPrefs::GetInt("double_coins_func_enable", -1), 0);
    // The clock has moved 1799 + 1 seconds since switching on, so finding Now() - 1800 proves that
    // switching off did not write a new start.
    EXPECT_EQ(PlayerPrefs::GetInt("double_coins_func_start_time", -1), Now() - 1800);
    EXPECT_TRUE(UserStrategy::IsDisableRewardBoost());
    UserStrategy::RecordDoubleCoinsFuncStartTime(4);
    EXPECT_FALSE(UserStrategy::IsDisableRewardBoost());
}

TEST_F(RewardRulesTest, DailyCoinsOfTheBundleAndTheSubscriptionComeOncePerCalendarDay) {
    EXPECT_FALSE(UserStrategy::IsSuperiorBundleCoinEnabel()) << "nothing owned";
    EXPECT_FALSE(UserStrategy::IsSubscriptionRewardCoinsEnabel());
    // Both entitlements are now owned and no grant has been recorded, so the coins are due at once
    // without waiting for a day to pass.
    Answer({{"isSuperiorBundleUnlocked", true}, {"isWeeklySubscribeUnlocked", true}});
    EXPECT_TRUE(UserStrategy::IsSuperiorBundleCoinEnabel()) << "never granted";
    EXPECT_TRUE(UserStrategy::IsSubscriptionRewardCoinsEnabel());

    // The two grants are recorded through different classes, the bundle's by CPlayerPrefs and the
    // subscription's by UserStrategy, so both calls are needed before both answers turn false.
    CPlayerPrefs::RecordRewardCoinGotTime();
    UserStrategy::RecordVIPRewardCoinssGotTime();
    EXPECT_EQ(PlayerPrefs::GetInt("get_vip_reward_coin_time", -1), Now());
    EXPECT_FALSE(UserStrategy::IsSuperiorBundleCoinEnabel());
    EXPECT_FALSE(UserStrategy::IsSubscriptionRewardCoinsEnabel());
    // Moves the clock on by one whole day, which makes both grants due again while the
    // entitlements stay as they were.
    Advance(86400);
    EXPECT_TRUE(UserStrategy::IsSuperiorBundleCoinEnabel());
    EXPECT_TRUE(UserStrategy::IsSubscriptionRewardCoinsEnabel());
}

TEST_F(RewardRulesTest, TheFloatingCoinGiftNeedsDisplayLevelTwentyAndANewDay) {
    Answer({{"isNextDay", true}});
    // The display level is 25 in both calls and only the passed level goes from 19 to 20, so the
    // threshold is on the level passed, not on the one being played.
    Play(25, 19);
    EXPECT_FALSE(UserStrategy::IsShowFloatCoin());
    Play(25, 20);
    EXPECT_TRUE(UserStrategy::IsShowFloatCoin());
    Answer({{"isNextDay", false}});
    EXPECT_FALSE(UserStrategy::IsShowFloatCoin());
}

TEST_F(RewardRulesTest, ThreeFreeFlyingPigsAndOneFreeRewardButton) {
    // The check comes before the record in each round, so it sees 0, 1 and 2 pigs already shown
    // and allows all three; the stored count of 3 then refuses the fourth.
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(UserStrategy::IsShowFreeFloatPig()) << shown;
        UserStrategy::RecordShowFreeFloatPigTime();
    }
    EXPECT_FALSE(UserStrategy::IsShowFreeFloatPig());
    EXPECT_EQ(PlayerPrefs::GetInt("free_float_pig_count", -1), 3);

    EXPECT_TRUE(UserStrategy::IsRewardBtnFree(5));
    EXPECT_FALSE(UserStrategy::IsRewardBtnFree(6));
    // Once the free reward is marked as used, 5 is refused as well, although it was free a moment
    // ago.
    CPlayerPrefs::SetFreeSpinRewardUsed(true);
    EXPECT_FALSE(UserStrategy::IsRewardBtnFree(5));
}

TEST_F(RewardRulesTest, TheBundleOffers) {
    // The result page's bundle entry: at 30, 40 or 50, not owned, its guide already shown.
    Answer({{"isSuperBundleGuideShow", true}});
    Play(40, 40);
    EXPECT_TRUE(UserStrategy::IsShowFloatSuperBundle());
    // The passed level stays at 40, so the refusal comes from display level 33 alone. Display
    // level 30 then succeeds with 40 passed, so playing an old level again does not rule out this
    // offer, unlike the wheel's prizes.
    Play(33, 40);
    EXPECT_FALSE(UserStrategy::IsShowFloatSuperBundle()) << "not one of 30, 40, 50";
    Play(30, 40);
    EXPECT_TRUE(UserStrategy::IsShowFloatSuperBundle());
    // From here the levels stay at 30 and 40, where the entry was just shown, and each Answer call
    // changes what hides it.
    Answer({{"isSuperBundleGuideShow", true}}, R"({"disable_vip": 1})");
    EXPECT_FALSE(UserStrategy::IsShowFloatSuperBundle()) << "hidden remotely";
    Answer({{"isSuperBundleGuideShow", true}, {"isSuperiorBundleUnlocked", true}});
    EXPECT_FALSE(UserStrategy::IsShowFloatSuperBundle()) << "owned";
    Answer({});
    EXPECT_FALSE(UserStrategy::IsShowFloatSuperBundle()) << "its guide not yet shown";

    // The shop's bundle row, from display level 20 passed, while nothing is owned.
    struct Case {
        int passed;
        const char* owned;  // an entitlement the activity reports, or none
        // Level 19 falls one short and 20 is enough; after that any one of the three entitlements
        // hides the row by itself.
        bool shown;
    } cases[] = {{19, nullptr, false},
                 {20, nullptr, true},
                 {20, "isSuperiorBundleUnlocked", false},
                 {20, "isWeeklySubscribeUnlocked", false},
                 {20, "getRemoveAdsUnlocked", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.passed << " " << (c.owned ? c.owned : "nothing"));
        if (c.owned)
            Answer({{c.owned, true}});
        else
            Answer({});
        Play(c.passed, c.passed);
        EXPECT_EQ(UserStrategy::IsShowSuperBundleItem(), c.shown);
    }
}

TEST_F(RewardRulesTest, VideoWatchesAreCountedTwice) {
    // Each call raises two counters, the total read through its getter and the one read straight
    // from the store, so two calls bring both to 2.
    UserStrategy::RecordVideoAdWatchTimes();
    UserStrategy::RecordVideoAdWatchTimes();
    EXPECT_EQ(UserStrategy::GetTotalVideoAdWatchTimes(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("watch_video_ad_count", -1), 2);
}

}  // namespace
}  // namespace bm
