// The challenge catalogue as start-up builds it, and its stored progress.
#include "data/challenge_infos.h"

#include <gtest/gtest.h>

#include "data/testing/data_fixture.h"

namespace bm {
namespace {

class ChallengeCatalogueTest : public DataFixture {};

// The input is out of order, repeats an order value and holds a text among the level numbers, to
// show that reading it neither fails nor drops an entry.
TEST_F(ChallengeCatalogueTest, TheCatalogueIsSortedByOrderAndReadTolerantly) {
    auto& c = ChallengeInfos::Build(nlohmann::json::parse(R"([
        {"order": 2, "id": 7, "name": "Late", "levels": [5, 6, 7], "level_count_per_chapter": 2},
        {"order": 1, "id": 3, "name": "Early", "name_prefix": "E", "levels": [1, "x", 2.0]},
        {"order": 2, "id": 8}
    ])"));
    EXPECT_EQ(ChallengeInfos::Instance(), &c);
    ASSERT_EQ(c.Challenges().size(), 3u);
    EXPECT_EQ(c.Challenges()[0].id, 3);
    // Challenges 7 and 8 share order 2 and keep the sequence they had in the array.
    EXPECT_EQ(c.Challenges()[1].id, 7);
    EXPECT_EQ(c.Challenges()[2].id, 8);
    // The text "x" becomes 0 rather than being skipped, so the levels after it keep their
    // positions, and 2.0 is read as 2.
    EXPECT_EQ(c.Challenges()[0].levels, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(c.GetChallengeConfig(8)->name, "");
    EXPECT_EQ(c.GetChallengeConfig(9), nullptr);
    // Building a catalogue selects no challenge, hence the placeholder.
    EXPECT_EQ(c.GetCurrentChallengeNamePrefix(), "?");
}

TEST_F(ChallengeCatalogueTest, LevelIdsAndChapterCounts) {
    ChallengeConfig thirty(
        nlohmann::json{{"levels", std::vector<int>(25, 4)}, {"level_count_per_chapter", 10}});
    // 25 levels in chapters of 10 make two chapters; the five left over are not counted as a
    // third.
    EXPECT_EQ(thirty.GetChapterCount(), 2);
    ChallengeConfig list(nlohmann::json{{"levels", {11, 12, 13}}, {"level_count_per_chapter", 1}});
    EXPECT_EQ(list.GetLevelId(2), 12);
    // Order 4 is past the three entries and falls back to the first, 11.
    EXPECT_EQ(list.GetLevelId(4), 11);
    EXPECT_EQ(ChallengeConfig(nlohmann::json::object()).GetLevelId(1), 1);
}

TEST_F(ChallengeCatalogueTest, AMissingChapterLengthIsLoggedAndNeverDividesByZero) {
    // Empties the log so that the warning can only come from the constructor below.
    ClearLogs();
    ChallengeConfig c(nlohmann::json{{"id", 4}, {"levels", {1, 2, 3}}});
    EXPECT_TRUE(Logged("challenge 4 has no valid level_count_per_chapter"));
    EXPECT_EQ(c.LevelsPerChapter(), 1);
    EXPECT_EQ(c.GetChapterCount(), 3);
}

TEST_F(ChallengeCatalogueTest, ProgressRecordsTheLastAndTheHighestPass) {
    ChallengeProgress p;
    p.SetPassedLevel(2, 7);
    // A lower level passed later replaces the last pass but leaves the highest at 7.
    p.SetPassedLevel(2, 3);
    EXPECT_EQ(p.GetCurrentPassedLevel(2), 3);
    EXPECT_EQ(p.GetMaxPassedLevel(2), 7);
    // Level 7 counts as passed although the last pass was 3, so the comparison uses the highest
    // one.
    EXPECT_TRUE(p.IsPassedCurrentChallenge(2, 7));
    EXPECT_FALSE(p.IsPassedCurrentChallenge(2, 8));
    // A challenge without any record is not passed, even for level 0.
    EXPECT_FALSE(p.IsPassedCurrentChallenge(5, 0));
    ChallengeProgress older;
    // Progress may lack this dictionary altogether. Reading then gives 0, and the next pass
    // creates it.
    older.currentPassedDict.reset();
    EXPECT_EQ(older.GetCurrentPassedLevel(1), 0);
    older.SetPassedLevel(1, 2);
    ASSERT_TRUE(older.currentPassedDict);
    EXPECT_EQ(older.GetCurrentPassedLevel(1), 2);
}

TEST_F(ChallengeCatalogueTest, ProgressIsSavedAndLoadedWithTheCatalogue) {
    // No challenge is configured, yet progress is kept by id all the same, so stored passes do not
    // depend on the catalogue's contents.
    auto& c = ChallengeInfos::Build(nlohmann::json::array());
    EXPECT_TRUE(c.progress.maxPassedDict.empty());
    c.RestoreMaxPassedLevel(1, 4);
    c.RestoreMaxPassedLevel(3, 9);
    c.SaveProgress();
    // Build destroys the previous catalogue, so c must not be used after this line. The values
    // checked below can only come from the saved file.
    auto& again = ChallengeInfos::Build(nlohmann::json::array());
    EXPECT_EQ(again.GetMaxPassedLevel(1), 4);
    EXPECT_EQ(again.GetMaxPassedLevel(3), 9);
    EXPECT_EQ(again.progress.GetCurrentPassedLevel(3), 9);
}

TEST_F(ChallengeCatalogueTest, AnUnreadableProgressFileGivesEmptyProgress) {
    // The explicit length is needed because the first byte is zero; without it the string would
    // end there and be empty.
    WriteBytes(PrimaryFile("/ch_progress.dat"), std::string("\x00\x01\x02", 3));
    ClearLogs();
    auto& c = ChallengeInfos::Build(nlohmann::json::array());
    EXPECT_TRUE(c.progress.maxPassedDict.empty());
    EXPECT_TRUE(Logged("challenge progress /ch_progress.dat could not be read"));
}

TEST_F(ChallengeCatalogueTest, AFailedProgressSaveIsReported) {
    auto& c = ChallengeInfos::Build(nlohmann::json::array());
    // A directory with an entry inside now stands where the file should go, so a file cannot be
    // put in its place and the save fails.
    std::filesystem::create_directories(PrimaryFile("/ch_progress.dat") / "x");
    ClearLogs();
    c.RestoreMaxPassedLevel(1, 1);
    c.SaveProgress();
    EXPECT_TRUE(Logged("Analytics.SE: save_failed,/ch_progress.dat,"));
    // The failed save does not undo the pass held in memory.
    EXPECT_EQ(c.GetMaxPassedLevel(1), 1);
}

// A challenge of 30 levels in chapters of 10, and a short second one.
nlohmann::json TwoChallenges() {
    // Level ids run from 101 to 130, so an id is 100 plus the level's order and the two cannot be
    // mixed up unnoticed.
    std::vector<int> thirty;
    for (int i = 1; i <= 30; ++i) thirty.push_back(100 + i);
    return {{{"order", 1}, {"id", 6}, {"levels", thirty}, {"level_count_per_chapter", 10}},
            {{"order", 2}, {"id", 7}, {"levels", {1, 2}}, {"level_count_per_chapter", 2}}};
}

TEST_F(ChallengeCatalogueTest, AWinStoresThePassAndMovesOnWrappingAfterTheLastLevel) {
    auto& c = ChallengeInfos::Build(TwoChallenges());
    EXPECT_EQ(c.GetCurrentChapter(), 1) << "no current challenge";
    EXPECT_FALSE(c.IsCurrentLevelChapterLast());
    c.Win();  // without a current challenge nothing happens
    EXPECT_TRUE(c.progress.maxPassedDict.empty());

    c.StartChallenge(6);
    struct Case {
        int order;
        int chapter;
        bool last;
        int next;
        int continueAfter;
    };
    // Order 10 closes chapter 1, so the next level is 11 and the revive count returns to 0. Order
    // 11 opens chapter 2 and leaves the count alone. Order 30 closes the last chapter and play
    // returns to level 1.
    const Case cases[] = {{1, 1, false, 2, 1},
                          {9, 1, false, 10, 1},
                          {10, 1, true, 11, 0},
                          {11, 2, false, 12, 1},
                          {30, 3, true, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.order);
        // Sets the level directly instead of playing up to it. The revive count is set to 1 for
        // each case, so that a reset shows.
        c.currentLevelOrder = k.order;
        c.continueCount = 1;
        EXPECT_EQ(c.GetCurrentChapter(), k.chapter);
        EXPECT_EQ(c.IsCurrentLevelChapterLast(), k.last);
        c.Win();
        EXPECT_EQ(c.progress.GetCurrentPassedLevel(6), k.order);
        EXPECT_EQ(c.currentLevelOrder, k.next);
        // The level id has to move along with the order; a stale id would still belong to the
        // level just won.
        EXPECT_EQ(c.currentLevelId, 100 + k.next);
        EXPECT_EQ(c.continueCount, k.continueAfter) << "revives start again after a chapter";
    }
    EXPECT_EQ(c.GetMaxPassedLevel(6), 30);
    EXPECT_EQ(c.progress.GetCurrentPassedLevel(6), 30);
    // Replaces the catalogue c refers to, so only reloaded may be used from here.
    auto& reloaded = ChallengeInfos::Build(TwoChallenges());
    EXPECT_EQ(reloaded.GetMaxPassedLevel(6), 30) << "every win is saved";
}

TEST_F(ChallengeCatalogueTest, PassingEveryChallengeIsReportedOnce) {
    auto& c = ChallengeInfos::Build(TwoChallenges());
    c.StartChallenge(6);
    // Jumps to the last level, since one pass there makes the whole challenge count as passed.
    c.currentLevelOrder = 30;
    c.Win();
    EXPECT_FALSE(c.IsPassAllChallengeLevel()) << "challenge 7 is not passed yet";
    EXPECT_TRUE(CallsOf("setPassAllChallengeLevel").empty());
    c.StartChallenge(7);
    // The second challenge has two levels. This win passes the first of them, so the report has to
    // wait for the next one.
    c.Win();
    EXPECT_FALSE(c.IsPassAllChallengeLevel());
    c.Win();
    EXPECT_TRUE(c.IsPassAllChallengeLevel());
    EXPECT_EQ(CallsOf("setPassAllChallengeLevel").size(), 1u);
    EXPECT_TRUE(ChallengeInfos::Build(nlohmann::json::array()).IsPassAllChallengeLevel())
        << "an empty catalogue counts as passed";
}

}  // namespace
}  // namespace bm
