// When a level's end may show an interstitial or the continue page, and what a restart reports.
#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/testing/data_fixture.h"
#include "data/user_strategy.h"
#include "framework/reg.h"

namespace bm {
namespace {

// Loads a tutorial and two chapters and starts each test with the retry counters at zero. Tests
// choose a level by its order, so order 6 is display level 1.
class InterstitialRulesTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        GameDataStartup::Run();
        // The tutorial (orders 1 to 5), then chapter 2 (orders 6 to 25) and chapter 3.
        auto chapter = ChapterConfig;
        GameRecord::LoadLevelConfig(
            {{"chapters",
              {chapter(1, "Tutorial", 101, 5), chapter(2, "Chapter 1", 1, 20),
               chapter(3, "Chapter 2", 21, 5)}}});
        // These counters are static and would otherwise carry over from one test to the next.
        GameRecord::retryCount = 0;
        GameRecord::continueRetryCount = 0;
    }
    static void At(int order) { GameRecord::SetCurrentLevel(order); }
};

TEST_F(InterstitialRulesTest, TheDefaultsShowOneAfterEveryCountedLevelFromChapterTwo) {
    At(3);  // the tutorial chapter
    // Five retries are more than the default count asks for, so the refusal is due to the tutorial
    // chapter.
    GameRecord::retryCount = 5;
    EXPECT_FALSE(UserStrategy::IsShowInterstialAd());
    At(6);
    GameRecord::retryCount = 0;
    EXPECT_FALSE(UserStrategy::IsShowInterstialAd());
    // By default a single counted level is enough.
    GameRecord::retryCount = 1;
    EXPECT_TRUE(UserStrategy::IsShowInterstialAd());
    // The pause after a rewarded video is 60 seconds: at 59 the interstitial is still held back,
    // at exactly 60 it may show again.
    CPlayerPrefs::SetInt(PrefKeys::LastWatchVideoAdTime, static_cast<int>(Now() - 59));
    EXPECT_FALSE(UserStrategy::IsShowInterstialAd()) << "a rewarded video ended a minute ago";
    CPlayerPrefs::SetInt(PrefKeys::LastWatchVideoAdTime, static_cast<int>(Now() - 60));
    EXPECT_TRUE(UserStrategy::IsShowInterstialAd());
    // All other conditions are met at this point, as the line before shows, so challenge mode
    // alone turns the answer.
    SceneNavigator::mIsChallenge = true;
    EXPECT_FALSE(UserStrategy::IsShowInterstialAd());
}

TEST_F(InterstitialRulesTest, TheRemoteMultiplesChooseTheCountPerChapter) {
    // The first multiple belongs to chapter 2, as the tutorial has none. Order 6 needs 2 x 2 = 4
    // and order 26, the first level of chapter 3, needs 3 x 2 = 6; each is tried one below and at
    // its count.
    SetRemoteConfig(R"({"interstial": {"multiple": [2, 3], "level_times": 2}})");
    struct Case {
        int order;
        int retries;
        bool shown;
    };
    // Chapter 2 needs 2 x 2, chapter 3 needs 3 x 2; chapters 4 and later keep 1 x 2.
    const Case cases[] = {{6, 3, false}, {6, 4, true}, {26, 5, false}, {26, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.order << " after " << c.retries);
        At(c.order);
        GameRecord::retryCount = c.retries;
        EXPECT_EQ(UserStrategy::IsShowInterstialAd(), c.shown);
    }
}

TEST_F(InterstitialRulesTest, RetriesShowOneOnlyWhenSwitchedOnFromTheRemoteChapter) {
    At(26);
    EXPECT_FALSE(UserStrategy::IsShowInterstialAdWhenRetry()) << "off by default";
    // With the value 2, order 6 in the chapter with id 2 still gets none, while order 26 in the
    // chapter with id 3, named "Chapter 2", gets one.
    SetRemoteConfig(R"({"interstial": {"isRetryShowAd": 1, "retryShowAdChapter": 2}})");
    At(6);
    EXPECT_FALSE(UserStrategy::IsShowInterstialAdWhenRetry());
    At(26);
    EXPECT_TRUE(UserStrategy::IsShowInterstialAdWhenRetry());
}

TEST_F(InterstitialRulesTest, TheContinuePageCountsFromItsBeginLevel) {
    // Display level 19, one below the begin level: the attempt is not even counted.
    At(5 + 19);
    UserStrategy::RecordPlayNone3StarTimes();
    EXPECT_EQ(GameRecord::continueRetryCount, 0);
    EXPECT_FALSE(UserStrategy::IsShowContinuePage());
    // Display level 20 is the begin level, but the page also needs a counted attempt, so it
    // appears only after the record below.
    At(5 + 20);
    EXPECT_FALSE(UserStrategy::IsShowContinuePage());
    UserStrategy::RecordPlayNone3StarTimes();
    EXPECT_TRUE(UserStrategy::IsShowContinuePage());
}

TEST_F(InterstitialRulesTest, FailuresAreReportedOnlyBeyondTheHighestPassedLevel) {
    At(6);  // the highest passed level is 5
    // The only one of the three calls that is reported, since order 6 lies beyond 5; orders 5 and
    // 3 do not.
    UserStrategy::RecordCurLevelFailureTimes(true);
    At(5);
    UserStrategy::RecordCurLevelFailureTimes(true);
    At(3);
    UserStrategy::RecordCurLevelFailureTimes(false);
    auto calls = CallsOf("recordCurLevelFailureTimes");
    // ASSERT ends the test here on a wrong count, so calls[0] is not read from an empty list.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["args"][0], 1) << "the display number";
    // Still true although the last call, at order 3, passed false.
    EXPECT_TRUE(Reg::Get().icClickRetry);
    GameRecord::ChallengeRetryCount = 0;
    UserStrategy::RecordChallengeRetryTimes();
    EXPECT_EQ(GameRecord::ChallengeRetryCount, 0) << "counted in challenge mode only";
}

TEST_F(InterstitialRulesTest, ChallengeInterstitialsComeAfterTheRemoteNumberOfRetries) {
    GameRecord::ChallengeRetryCount = 9;
    EXPECT_FALSE(UserStrategy::IsShowChallengeInterstialAd());
    GameRecord::ChallengeRetryCount = 10;
    EXPECT_TRUE(UserStrategy::IsShowChallengeInterstialAd());
    // 3 is below the default of 10, so the result below depends on the remote value.
    GameRecord::ChallengeRetryCount = 3;
    SetRemoteConfig(R"({"interstial": {"challenge_retry_times": 3}})");
    EXPECT_TRUE(UserStrategy::IsShowChallengeInterstialAd());
    // SetUp here zeroes only the other two counters, so this one is put back by hand.
    GameRecord::ChallengeRetryCount = 0;
}

}  // namespace
}  // namespace bm
