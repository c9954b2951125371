// The per-level counters of the current run: attempts, ink, passes and the flags a level end
// clears.
#include "data/user_behaviour.h"

#include <gtest/gtest.h>

#include "data/testing/data_fixture.h"

namespace bm {
namespace {

// Works on the process-wide UserBehaviour and gives each test a fresh one.
class LevelCountersTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Assigns a new value into the existing instance instead of replacing it, so the reference
        // b stays valid.
        UserBehaviour::Instance() = UserBehaviour{};
    }
    UserBehaviour& b = UserBehaviour::Instance();
};

TEST_F(LevelCountersTest, AttemptsOfOneLevelAddUpAndAnotherLevelStartsAgain) {
    // An abandoned, a failed and a won attempt all count as attempts and add their ink: 12 + 30 +
    // 18 = 60. The pass total takes the 18 of the win alone.
    b.RecordUnfinishedLevel(7, 12);  // abandoned
    b.RecordFailLevel(7, 30);
    b.RecordWinLevel(7, 18);
    EXPECT_EQ(b.GetRetryCount(7), 3);
    EXPECT_EQ(b.GetTotalConsumedInk(7), 60);
    EXPECT_EQ(b.failCount, 1);
    EXPECT_EQ(b.GetPassCount(7), 1);
    EXPECT_EQ(b.GetPassTotalInk(7), 18);
    EXPECT_EQ(b.retryCountForShowHint, 2) << "only abandoned and failed attempts";
    EXPECT_EQ(b.retryCountForInterstialAd, 2);
    EXPECT_EQ(b.curLevelRetryIntervalForShowHint, 4);
    // Another level reads 0, except one attempt.
    EXPECT_EQ(b.GetRetryCount(8), 1);
    EXPECT_EQ(b.GetTotalConsumedInk(8), 0);
    EXPECT_EQ(b.GetPassCount(8), 0);

    // The first record on level 8 restarts the counters. The ad counter shows it as well: it reads
    // 1, not 3.
    b.RecordFailLevel(8, 5);
    EXPECT_EQ(b.currentLevel, 8);
    EXPECT_EQ(b.GetRetryCount(8), 1);
    EXPECT_EQ(b.GetTotalConsumedInk(8), 5);
    EXPECT_EQ(b.GetPassCount(8), 0);
    EXPECT_EQ(b.retryCountForInterstialAd, 1);
}

TEST_F(LevelCountersTest, DismissingTheFloatingHintRestartsTheHintCount) {
    b.RecordFailLevel(3, 0);
    b.RecordFailLevel(3, 0);
    // Showing the hint leaves the count at 2; only the dismissal below sets it to 0.
    b.RecordFloatHintShow(true);
    EXPECT_EQ(b.retryCountForShowHint, 2);
    b.RecordFloatHintShow(false);
    EXPECT_FALSE(b.isFloatHintShow);
    EXPECT_EQ(b.retryCountForShowHint, 0);
    b.SetSkipLevelEnable(true);
    EXPECT_TRUE(b.IsSkipLevelEnable());
    SceneNavigator::mIsChallenge = true;
    // In challenge mode -1 stands in place of an interval.
    EXPECT_EQ(UserBehaviour::GetShowHintInterval(3), -1);
}

TEST_F(LevelCountersTest, HintsCountPerLevelAndKeepTheAdCounters) {
    b.RecordFailLevel(4, 10);
    b.RecordUseHint(4);
    b.RecordUseHint(4);
    EXPECT_EQ(b.GetUseHintCount(4), 2);
    // Two hints used leave the number of attempts at 1.
    EXPECT_EQ(b.GetRetryCount(4), 1);
    EXPECT_EQ(b.GetUseHintCount(5), 0);
    // A hint on another level starts its counters but leaves the ad counters and the interval.
    b.RecordUseHint(5);
    EXPECT_EQ(b.currentLevel, 5);
    EXPECT_EQ(b.GetUseHintCount(5), 1);
    // Level 5 is now the current level and has no attempt yet, so it reads 0. A level that is not
    // current reads 1, as the first test shows for level 8.
    EXPECT_EQ(b.GetRetryCount(5), 0);
    EXPECT_EQ(b.GetTotalConsumedInk(5), 0);
    // The hint count restarts with the level, while the ad count below keeps the 1 earned on level
    // 4.
    EXPECT_EQ(b.retryCountForShowHint, 0);
    EXPECT_EQ(b.retryCountForInterstialAd, 1);
    EXPECT_EQ(b.curLevelRetryIntervalForShowHint, 4);
    // The first attempt of that level then keeps the hint.
    b.RecordFailLevel(5, 3);
    // The failure on level 5 finds that level already current, so nothing is restarted and the
    // hint is kept.
    EXPECT_EQ(b.GetUseHintCount(5), 1);
    EXPECT_EQ(b.GetRetryCount(5), 1);
}

TEST_F(LevelCountersTest, ChallengeFailuresCountPerChallengeChapter) {
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(5, 1), 0);
    b.RecoredChallengeFailInCurrentChapter(5, 1);
    b.RecoredChallengeFailInCurrentChapter(5, 1);
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(5, 1), 2);
    // A read for another chapter gives 0 and leaves the stored count alone.
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(5, 2), 0);
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(6, 1), 0);
    // Takes over the single slot from chapter 1, whose count of 2 is lost.
    b.RecoredChallengeFailInCurrentChapter(5, 2);
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(5, 2), 1);
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(5, 1), 0) << "only one chapter is kept";
    b.RecoredChallengeFailInCurrentChapter(6, 2);
    EXPECT_EQ(b.GetChallengeFailCountInCurrentChapter(6, 2), 1);
}

TEST_F(LevelCountersTest, ChallengeFailsCountPerChallengeAndChapter) {
    struct Step {
        int challenge;
        int chapter;
        int count;
    };
    // A change of either id restarts the count at 1. The last step returns to challenge 2, chapter
    // 1, and gets 1 rather than 3, because its earlier two failures were not kept.
    const Step steps[] = {{2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {3, 2, 1}, {3, 2, 2}, {2, 1, 1}};
    for (const Step& s : steps) {
        b.RecoredChallengeFailInCurrentChapter(s.challenge, s.chapter);
        EXPECT_EQ(b.curChallengeId, s.challenge);
        EXPECT_EQ(b.curChapterId, s.chapter);
        EXPECT_EQ(b.challengeFailCount, s.count) << s.challenge << "/" << s.chapter;
    }
}

}  // namespace
}  // namespace bm
