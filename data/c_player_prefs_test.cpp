// Flags, counters and timed windows of the typed preference access.
#include "data/c_player_prefs.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/testing/data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "platform/android_ad_bridge.h"

namespace bm {
namespace {

// The derived class gives these tests their own suite name. Time comes from the fixture: Now reads
// its clock and Advance moves it, so no test has to wait.
class CPlayerPrefsTest : public DataFixture {};

// One flag with its key, the value expected when the key is absent, and the reader to call. A
// single loop can then put every flag through the same four states.
struct FlagCase {
    const char* key;
    bool defaultValue;
    std::function<bool()> read;
};

TEST_F(CPlayerPrefsTest, FlagsReadTheirDefaultWhenAbsentAndTrueOnlyForOne) {
    const FlagCase flags[] = {
        {"no_ads_first_time", true, CPlayerPrefs::IsNoAdsFirstTime},
        {"is_first_play", true, CPlayerPrefs::IsFirstTimePlay},
        {"is_first_open_shop", true, CPlayerPrefs::IsFirstOpenShop},
        {"ever_used_hint", false, CPlayerPrefs::EverUsedHint},
        {"ever_show_free_coin_guide", false, CPlayerPrefs::EverShowFreeCoinGuide},
        {"ever_show_eraser_guide", false, CPlayerPrefs::EverShowEraserGuide},
        {"is_free_spin_reward_used", false, CPlayerPrefs::IsFreeSpinRewardUsed},
        {"is_show_stage_upgrade_guide", false, CPlayerPrefs::IsShowStageUpgradeGuide},
        {"is_show_dream_guide", false, CPlayerPrefs::IsShowDreamGuide},
        {"is_show_stickman_upgrade_guide", false, CPlayerPrefs::IsShowStickmanUpgradeGuide},
        {"is_show_wp_stage_upgrade_guide", false, CPlayerPrefs::IsShowWPUpgradeGuide},
    };
    for (const auto& f : flags) {
        SCOPED_TRACE(f.key);
        // Clears the key first, so that a value stored earlier cannot pass for the default.
        PlayerPrefs::DeleteKey(f.key);
        EXPECT_EQ(f.read(), f.defaultValue) << "absent";
        PlayerPrefs::SetInt(f.key, 1);
        EXPECT_TRUE(f.read()) << "holding 1";
        PlayerPrefs::SetInt(f.key, 0);
        EXPECT_FALSE(f.read()) << "holding 0";
        // A plain non-zero test would accept 2. This case holds the readers to exactly 1.
        PlayerPrefs::SetInt(f.key, 2);
        EXPECT_FALSE(f.read()) << "holding 2";
    }
}

TEST_F(CPlayerPrefsTest, SettersStoreOneOrZero) {
    CPlayerPrefs::SetFirstTimePlay(false);
    // The fallback of -1 is neither 0 nor 1, so a setter that wrote nothing, or wrote under
    // another key, fails here.
    EXPECT_EQ(PlayerPrefs::GetInt("is_first_play", -1), 0);
    CPlayerPrefs::SetShowEraserGuide(true);
    EXPECT_EQ(PlayerPrefs::GetInt("ever_show_eraser_guide", -1), 1);
    CPlayerPrefs::SetBool("any_flag", true);
    EXPECT_EQ(PlayerPrefs::GetInt("any_flag", -1), 1);
    EXPECT_FALSE(CPlayerPrefs::GetBool("absent_flag", false));
    EXPECT_TRUE(CPlayerPrefs::GetBool("absent_flag", true));
}

TEST_F(CPlayerPrefsTest, ChallengeBadgeShowsForTheFirstTwoViews) {
    EXPECT_TRUE(CPlayerPrefs::IsChallengeNewChange());
    CPlayerPrefs::SetChallengeNewChangeRead();
    // The first reading takes the stored number to 2, which still counts as new. The second
    // reading is the one that ends the badge.
    EXPECT_EQ(PlayerPrefs::GetInt("challenge_new_badge", 0), 2);
    EXPECT_TRUE(CPlayerPrefs::IsChallengeNewChange());
    CPlayerPrefs::SetChallengeNewChangeRead();
    EXPECT_FALSE(CPlayerPrefs::IsChallengeNewChange());
}

TEST_F(CPlayerPrefsTest, AWindowIsExtendedFromTheLaterOfItsEndAndNow) {
    // Two extensions at one moment with nothing running add up.
    CPlayerPrefs::AddNoAdsEndTime();
    // The first call put the end 300 seconds ahead. This one starts from that end rather than from
    // now, which gives 600.
    CPlayerPrefs::AddNoAdsEndTime();
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), Now() + 600);
    EXPECT_TRUE(CPlayerPrefs::IsInNoAdsTime());
    // A day later the old end is long past: the window restarts from now.
    Advance(86400);
    // The end was 600 seconds ahead and the clock has moved 86400, so the window closed long ago.
    EXPECT_FALSE(CPlayerPrefs::IsInNoAdsTime());
    CPlayerPrefs::AddNoAdsEndTime();
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), Now() + 300);
    // A running window is lengthened from its end.
    Advance(100);
    CPlayerPrefs::AddNoAdsEndTime();
    // The end was set 100 seconds ago at 300 ahead, so 200 seconds remained. Adding 300 gives 500
    // from now, written here as the old moment plus two full extensions. Extending from now
    // instead would give 300 and lose the remainder.
    EXPECT_EQ(CPlayerPrefs::GetNoAdsEndTime(), Now() - 100 + 600);

    // The other two windows have not been started in this test, so each end is simply now plus
    // that window's own length.
    CPlayerPrefs::AddFreeCoinsEndTime();
    EXPECT_EQ(CPlayerPrefs::GetFreeCoinsEndTime(), Now() + 480);
    CPlayerPrefs::AddSuperBundleEndTime();
    EXPECT_EQ(CPlayerPrefs::GetSuperBundleEndTime(), Now() + 172800);
    EXPECT_TRUE(CPlayerPrefs::IsInSuperBundleTime());
}

TEST_F(CPlayerPrefsTest, AWindowRunsWhileNowIsStrictlyBeforeItsEnd) {
    PlayerPrefs::SetInt("free_coins_end_time", static_cast<int>(Now() + 1));
    EXPECT_TRUE(CPlayerPrefs::IsInFreeCoinsTime());
    // Moves the clock exactly onto the stored end, where the window must already count as closed.
    Advance(1);
    EXPECT_FALSE(CPlayerPrefs::IsInFreeCoinsTime());
}

TEST_F(CPlayerPrefsTest, TimeLeftTexts) {
    // The seconds left, the clock text and the worded text. The cases 0 and -1 share a clock text
    // but not a worded one: at the end itself the words are still built from the numbers, and one
    // second later the fixed "00:00" takes over. The 3600 case shows that minutes run past 59.
    struct Case {
        std::int64_t left;
        const char* clock;
        const char* words;
    } cases[] = {
        {59, "00:59", "0min 59s"}, {125, "02:05", "2min 5s"}, {3600, "60:00", "60min 0s"},
        {0, "00:00", "0min 0s"},   {-1, "00:00", "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // All three windows get the same end, so their clock texts must agree for every case.
        int end = static_cast<int>(Now() + c.left);
        PlayerPrefs::SetInt("no_ads_end_time", end);
        PlayerPrefs::SetInt("free_coins_end_time", end);
        PlayerPrefs::SetInt("super_bundle_end_time", end);
        EXPECT_EQ(CPlayerPrefs::GetNoAdsTimeLeft(), c.clock);
        EXPECT_EQ(CPlayerPrefs::GetFreeCoinsClockTimeLeft(), c.clock);
        EXPECT_EQ(CPlayerPrefs::GetSuperBundleClockTimeLeft(), c.clock);
        EXPECT_EQ(CPlayerPrefs::GetFreeCoinsTimeLeft(), c.words);
    }
    PlayerPrefs::SetInt("no_ads_end_time", static_cast<int>(Now() - 1));
    EXPECT_FALSE(CPlayerPrefs::IsInNoAdsTime());
}

TEST_F(CPlayerPrefsTest, CountersStartFromTheirOwnDefaults) {
    CPlayerPrefs::AddRewardTimes();
    EXPECT_EQ(PlayerPrefs::GetInt("appevent_reward_video", 0), 1);
    CPlayerPrefs::AddRewardTimes();
    EXPECT_EQ(PlayerPrefs::GetInt("appevent_reward_video", 0), 2);

    EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), 1);
    // The 2 is added to the default of 1, not to 0, although nothing was stored before.
    CPlayerPrefs::AddFreeBoostTimes(2);
    EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), 3);
    // Five removals from 3 go 2, 1, 0 and then stay at 0. The last two check that the count cannot
    // turn negative.
    for (int i = 0; i < 5; ++i) CPlayerPrefs::RemoveFreeBoostTimes();
    EXPECT_EQ(CPlayerPrefs::GetFreeBoostTimes(), 0);

    EXPECT_EQ(CPlayerPrefs::GetFreeSkipLevelChance(), 3);
    CPlayerPrefs::RemoveFreeSkipLevelChance();
    EXPECT_EQ(CPlayerPrefs::GetFreeSkipLevelChance(), 2);
}

TEST_F(CPlayerPrefsTest, RewardedViewsCountOnlyUpToDisplayLevelThirty) {
    GameDataStartup::Run();           // the tutorial has five levels
    // The display level leaves out the five tutorial levels: 35 - 5 = 30, the last level at which
    // a view is counted. One level further the count must stay as it is.
    GameRecord::SetCurrentLevel(35);  // display 30
    CPlayerPrefs::RecordRewardedAdViewCount();
    EXPECT_EQ(CPlayerPrefs::GetRewardedAdViewCount(), 1);
    GameRecord::SetCurrentLevel(36);  // display 31
    CPlayerPrefs::RecordRewardedAdViewCount();
    EXPECT_EQ(CPlayerPrefs::GetRewardedAdViewCount(), 1);
}

TEST_F(CPlayerPrefsTest, InterstitialIntervalUsesTheRemoteValue) {
    CPlayerPrefs::RecordInterstialShowTime();
    Advance(60);
    // Exactly 60 seconds have passed and no remote value is set. The comparison is strict, so the
    // interval is over one second later, at 61.
    EXPECT_FALSE(CPlayerPrefs::IsOverInterstialInterval());
    Advance(1);
    EXPECT_TRUE(CPlayerPrefs::IsOverInterstialInterval());
    SetRemoteConfig(R"({"interstial": {"interval": 120}})");
    // The same 61 seconds now fall short of 120. The interval is therefore looked up at the time
    // of the question, not when the show was recorded.
    EXPECT_FALSE(CPlayerPrefs::IsOverInterstialInterval());
}

TEST_F(CPlayerPrefsTest, TheFlyingPigWaitsAMinuteWhateverElseAllowsIt) {
    // Scripts the bridge's answer about a loaded video and then creates the bridge component.
    // Calling it again switches the answer in the middle of the test.
    auto withBoostVideo = [this](bool ready) {
        StartScript(nlohmann::json{
            {"answers",
             {{{"class", "KorvelAdBridge"}, {"method", "isAdLoadedWhenShow"}, {"answer", ready}}}}}
                        .dump());
        return GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    };
    withBoostVideo(true);
    CPlayerPrefs::RecordFloatPigShowTime();
    Advance(59);
    EXPECT_FALSE(CPlayerPrefs::IsShowFloatPig());
    // Brings the wait to exactly 60 seconds, which is enough here, unlike the interstitial
    // interval, which has to be exceeded.
    Advance(1);
    EXPECT_TRUE(CPlayerPrefs::IsShowFloatPig());  // free pigs left
    EXPECT_TRUE(CallsOf("isAdLoadedWhenShow").empty()) << "no need to ask for a video";
    // With three free pigs used none is left, so from here on the result depends on whether a
    // video is loaded.
    PlayerPrefs::SetInt("free_float_pig_count", 3);
    EXPECT_TRUE(CPlayerPrefs::IsShowFloatPig());  // a boost video is ready
    auto asked = CallsOf("isAdLoadedWhenShow");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["args"][0], 29) << "the boost placement";
    withBoostVideo(false);
    // The count is taken first because earlier calls may still be in the log. The check is that
    // exactly one more question was asked, so the false result came from the bridge's answer and
    // not from the waiting time.
    size_t before = CallsOf("isAdLoadedWhenShow").size();
    EXPECT_FALSE(CPlayerPrefs::IsShowFloatPig());
    EXPECT_EQ(CallsOf("isAdLoadedWhenShow").size(), before + 1) << "the bridge was asked";
}

// Needs no fixture, since each key depends on nothing but its arguments. The expected texts are
// written out in full because a changed key would no longer find values stored under the old one.
TEST(PrefKeysTest, KeysFormedFromAPrefix) {
    EXPECT_EQ(PrefKeys::PaidBallType(BallType::Ball_Fire), "paid_ball_type_Ball_Fire");
    EXPECT_EQ(PrefKeys::PaidBallType(BallType::Ball3), "paid_ball_type_Ball3");
    // The two range markers yield the names of real balls, Ball1 and Ball_Fire_Purple, so a marker
    // and its ball share one key.
    EXPECT_EQ(PrefKeys::PaidBallType(BallType::BallTypeStart), "paid_ball_type_Ball1");
    EXPECT_EQ(PrefKeys::PaidBallType(BallType::BallTypeEnd), "paid_ball_type_Ball_Fire_Purple");
    EXPECT_EQ(PrefKeys::PaidBallType(BallType::Ball), "paid_ball_type_Ball");
    // 26 matches no named ball, so there is no key at all rather than one made from a number.
    EXPECT_EQ(PrefKeys::PaidBallType(static_cast<BallType>(26)), std::nullopt);
    EXPECT_EQ(PrefKeys::PaidColorType(InkColorType::Orange), "paid_color_type_Orange");
    // This prefix joins the name without an underscore, unlike the ball and colour keys. Adding
    // one would form a different key.
    EXPECT_EQ(PrefKeys::PaidSkinType(SceneSkinType::Candy), "paid_skin_typeCandy");
    EXPECT_EQ(PrefKeys::ChallengeMaxScore(5), "challenge_max_score_5");
    EXPECT_EQ(PrefKeys::Milestone(PrefKeys::MilestoneFbLf, 20), "fb_lf_20");
    EXPECT_EQ(PrefKeys::StageUnlockedStickman(4), "stage_unlocked_stickman_4");
}

}  // namespace
}  // namespace bm
