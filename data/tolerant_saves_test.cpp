// Save files from the field: written by another runtime version, damaged, or holding values
// the game never writes; and stored counts that would size the star table beyond the levels.
#include <gtest/gtest.h>

#include <climits>

#include "data/cache_util.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/save_records.h"
#include "data/testing/data_fixture.h"
#include "engine/prefs/player_prefs.h"

namespace bm {
namespace {

// SetUp does not run the data start-up here: a test first puts its files and preferences in place,
// then calls Run, which reads them.
class TolerantSavesTest : public DataFixture {
protected:
    // The fixture as a 4.0.0.0 runtime writes it: the same records under the newer library.
    static std::string WithMscorlib4(std::string bytes) {
        // Both names have the same length, so the swap moves no byte and string lengths stored in
        // the file stay right.
        const std::string from = "mscorlib, Version=2.0.0.0", to = "mscorlib, Version=4.0.0.0";
        int replaced = 0;
        // Searching on from the same position ends, because the replacement does not contain the
        // searched text.
        for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at)) {
            bytes.replace(at, from.size(), to);
            ++replaced;
        }
        // Without a replacement the tests would read the unchanged fixture and prove nothing about
        // the newer version.
        EXPECT_GT(replaced, 0);
        return bytes;
    }
    static size_t LoggedCount(const std::string& part, const std::vector<std::string>& lines) {
        size_t n = 0;
        // The comparison adds 0 or 1, so a line counts once however often it holds the part.
        for (const auto& line : lines) n += line.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(TolerantSavesTest, RecordsWrittenByAFramework4RuntimeRead) {
    std::string error;
    auto stars =
        SaveRecord<StarInfos>::Decode(WithMscorlib4(ReadBytes(TestData("star_infos.dat"))), error);
    ASSERT_TRUE(stars) << error;
    // Slots 1 to 5 are the tutorial, 6 to 10 stay empty, and 11 and 12 are the first two levels
    // after it, orders 6 and 7.
    EXPECT_EQ(stars->starNumPerLevel, (std::vector<int>{0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2, 1}));
    EXPECT_EQ(stars->maxUnlockedChapter, 2);

    auto progress = SaveRecord<ChallengeProgress>::Decode(
        WithMscorlib4(ReadBytes(TestData("challenge_progress.dat"))), error);
    ASSERT_TRUE(progress) << error;
    EXPECT_EQ(progress->maxPassedDict.Get(1), 10);
    EXPECT_EQ(progress->maxPassedDict.Get(3), 4);
    ASSERT_TRUE(progress->currentPassedDict);
    EXPECT_EQ(progress->currentPassedDict->Get(3), 2);

    // Our own writer keeps writing the 2.0.0.0 names.
    EXPECT_NE(SaveRecord<StarInfos>::Encode(*stars).find("mscorlib, Version=2.0.0.0"),
              std::string::npos);

    // And the game starts on it.
    WriteBytes(PrimaryFile("/progress.dat"), WithMscorlib4(ReadBytes(TestData("star_infos.dat"))));
    // Highest passed level 7 and current level 8 agree with the file, whose last starred slot
    // belongs to order 7.
    PlayerPrefs::SetInt("new_current_level", 8);
    PlayerPrefs::SetInt("new_max_passed_level", 7);
    GameDataStartup::Run();
    EXPECT_EQ(GameRecord::GetLevelStar(6), 2);
    EXPECT_EQ(GameRecord::GetLevelStar(7), 1);
    // Chapter sums are not in the file, so this one is rebuilt at start-up: 2 + 1 = 3.
    EXPECT_EQ(GameRecord::GetChapterStar(2), 3);

    // A version is all that may differ: another library's list is still refused.
    std::string foreign = ReadBytes(TestData("star_infos.dat"));
    // The foreign name is as long as the real one, so the bytes stay well formed and the refusal
    // can only come from the name.
    for (size_t at = foreign.find("mscorlib"); at != std::string::npos;
         at = foreign.find("mscorlib", at))
        foreign.replace(at, 8, "mscorlix");
    EXPECT_FALSE(SaveRecord<StarInfos>::Decode(foreign, error));
}

// Four sorts of damage run through the same steps: plain text, an empty file, 300 zero bytes, and
// a well-formed record under a wrong class name.
TEST_F(TolerantSavesTest, ADamagedStarFileIsKeptAsideAndTheGameStartsOnAFreshTable) {
    std::string renamed = ReadBytes(TestData("star_infos.dat"));
    // Nine bytes replace nine, so stored lengths still hold. The control byte and the byte beyond
    // ASCII are there to test how the name is logged.
    renamed.replace(renamed.find("StarInfos"), 9, "Star\x01\xFFnfo");
    for (const std::string& bytes :
         {std::string("garbage"), std::string(), std::string(300, '\0'), renamed}) {
        SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
        // Each round starts as a new run. The file kept aside by the round before is removed, so
        // the one found below must come from this round.
        GameDataStartup::ResetForTests();
        PlayerPrefs::DeleteAll();
        std::filesystem::remove(PrimaryFile("/progress.dat.damaged"));
        PlayerPrefs::SetInt("new_current_level", 9);
        PlayerPrefs::SetInt("new_max_passed_level", 8);
        PlayerPrefs::SetInt("coins_volume", 321);
        PlayerPrefs::Save();
        WriteBytes(PrimaryFile("/progress.dat"), bytes);
        ClearLogs();

        GameDataStartup::Run();
        // The file is moved, not copied: its bytes are unchanged under the new name and the old
        // name is free.
        EXPECT_EQ(ReadBytes(PrimaryFile("/progress.dat.damaged")), bytes);
        EXPECT_FALSE(std::filesystem::exists(PrimaryFile("/progress.dat")));
        EXPECT_TRUE(Logged("kept as"));
        // No raw byte of the broken name may reach the log; the check after the loop looks for its
        // escaped form.
        for (const auto& line : logs())
            EXPECT_EQ(line.find_first_of(std::string("\x01\xFF", 2)), std::string::npos) << line;
        // A fresh table, and the preferences as they were.
        EXPECT_EQ(GameRecord::MaxPassedLevel(), 8);
        EXPECT_EQ(GameRecord::CurrentLevel(), 9);
        EXPECT_EQ(GameRecord::CoinsVolume(), 321);
        // The fresh table gives three stars to each order up to the highest passed one, 8, and
        // none to 9. Orders 6 to 8 lie in chapter 2, hence its sum of 9.
        for (int order = 1; order <= 8; ++order) EXPECT_EQ(GameRecord::GetLevelStar(order), 3);
        EXPECT_EQ(GameRecord::GetLevelStar(9), 0);
        EXPECT_EQ(GameRecord::GetChapterStar(2), 9);

        // The next save writes a new file; the damaged one stays as it was.
        GameRecord::Save();
        // Reading the new file back shows that setting the damaged one aside does not block later
        // saves.
        auto saved = CacheUtil<StarInfos>::Load(GameRecord::progressFileName);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->starNumPerLevel, GameRecord::StarInfo().starNumPerLevel);
        EXPECT_EQ(ReadBytes(PrimaryFile("/progress.dat.damaged")), bytes);
    }
    // ClearLogs ran in each round, so the log now holds only the last one, with the broken class
    // name.
    EXPECT_TRUE(Logged("Star\\x01\\xFFnfo")) << "the damaged name is quoted escaped";
}

TEST_F(TolerantSavesTest, ADamagedChallengeFileIsKeptAsideAndProgressStartsEmpty) {
    // Only the first 40 bytes, like a file whose writing was cut short.
    std::string bytes = ReadBytes(TestData("challenge_progress.dat")).substr(0, 40);
    WriteBytes(PrimaryFile("/ch_progress.dat"), bytes);
    GameDataStartup::Run();
    ASSERT_TRUE(ChallengeInfos::Instance());
    EXPECT_EQ(ChallengeInfos::Instance()->GetMaxPassedLevel(1), 0);
    EXPECT_EQ(ReadBytes(PrimaryFile("/ch_progress.dat.damaged")), bytes);
    EXPECT_TRUE(Logged("/ch_progress.dat.damaged"));
    // New progress must go to the usual file name again and leave the copy set aside untouched.
    ChallengeInfos::Instance()->RestoreMaxPassedLevel(1, 3);
    ChallengeInfos::Instance()->SaveProgress();
    auto saved = CacheUtil<ChallengeProgress>::Load(ChallengeInfos::progressFileName);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->maxPassedDict.Get(1), 3);
    EXPECT_EQ(ReadBytes(PrimaryFile("/ch_progress.dat.damaged")), bytes);
}

TEST_F(TolerantSavesTest, StarValuesOutsideZeroToThreeReadAsTheNearestWithOneLogLine) {
    StarInfos table;
    // Orders 6 to 11 at slots 11 to 16.
    table.starNumPerLevel = {0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 7, -4, INT_MAX, INT_MIN, 2, INT_MAX};
    // Encoded directly, past the game's own setters, so the values reach the file as they stand.
    WriteBytes(PrimaryFile("/progress.dat"), SaveRecord<StarInfos>::Encode(table));
    PlayerPrefs::SetInt("new_current_level", 12);
    PlayerPrefs::SetInt("new_max_passed_level", 11);
    ClearLogs();
    GameDataStartup::Run();
    const int expected[] = {3, 0, 3, 0, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GameRecord::GetLevelStar(6 + i), expected[i]) << 6 + i;
    // The sum uses the corrected values, 3 + 0 + 3 + 0 + 2 + 3 = 11. Adding the stored ones could
    // overflow an int.
    EXPECT_EQ(GameRecord::GetChapterStar(2), 11);
    // Five values are corrected, 7, -4, INT_MAX twice and INT_MIN, but one line reports them
    // together.
    EXPECT_EQ(LoggedCount("outside 0 to 3", logs()), 1u);
    EXPECT_TRUE(Logged("5 star values outside 0 to 3"));
}

TEST_F(TolerantSavesTest, StoredOrdersBeyondThePlayListAreClampedToIt) {
    // No star file: the table is rebuilt up to the highest passed level, which must not be
    // two billion slots.
    PlayerPrefs::SetInt("new_current_level", INT_MAX);
    // The largest orders an int can hold, so that adding to one before it is clamped would
    // overflow.
    PlayerPrefs::SetInt("new_max_passed_level", INT_MAX - 1);
    ClearLogs();
    GameDataStartup::Run();
    const int levels = static_cast<int>(GameRecord::LevelOrder().size());
    // Guards against a play list that is empty or barely longer than the tutorial, on which the
    // checks below would say little.
    ASSERT_GT(levels, 6);
    EXPECT_EQ(GameRecord::MaxPassedLevel(), levels);
    EXPECT_EQ(GameRecord::CurrentLevel(), levels);
    // One more than the last slot, because index 0 is unused. With 165 levels and a tutorial of
    // five, the last slot is 170 and the table holds 171 entries.
    EXPECT_EQ(GameRecord::StarInfo().starNumPerLevel.size(),
              static_cast<size_t>(StarInfos::Slot(levels, GameRecord::TutorialLevelCount()) + 1));
    EXPECT_EQ(GameRecord::GetLevelStar(levels), 3);
    EXPECT_TRUE(Logged("stored highest passed level 2147483646 is beyond the play list"));
    EXPECT_TRUE(Logged("stored current level 2147483647 is beyond the play list"));
    // The preference itself is left as it was.
    EXPECT_EQ(PlayerPrefs::GetInt("new_max_passed_level", 0), INT_MAX - 1);
}

// Chapter sums are indexed by id - 1, so an unchecked id of 2000000000 would ask for two billion
// entries. Play order follows the list, not the ids: orders 1 to 5 are the tutorial, 6 to 8 the
// far chapter, 9 and 10 chapter 2.
TEST_F(TolerantSavesTest, AHugeChapterIdSizesNothing) {
    GameDataStartup::Run();
    nlohmann::json config = {
        {"chapters",
         {ChapterConfig(1, "Tutorial", 101, 5), ChapterConfig(2000000000, "Far", 1, 3),
          ChapterConfig(2, "Near", 4, 2)}}};
    ClearLogs();
    GameRecord::LoadLevelConfig(config);
    EXPECT_TRUE(Logged("chapter id 2000000000 is outside"));
    GameRecord::UpdateStarInfo(6, 2);  // in the far chapter
    GameRecord::UpdateStarInfo(9, 3);  // in chapter 2
    // The level in the far chapter keeps its own stars; only the chapter's sum is missing and
    // reads 0.
    EXPECT_EQ(GameRecord::GetLevelStar(6), 2);
    EXPECT_EQ(GameRecord::GetChapterStar(2000000000), 0);
    EXPECT_EQ(GameRecord::GetChapterStar(2), 3);
    EXPECT_LE(GameRecord::StarInfo().starNumPerChapter.size(), 3u);
    // The full recount must skip the far chapter just as the single updates above do.
    GameRecord::CalcChapterAndTotalStar();
    EXPECT_EQ(GameRecord::GetChapterStar(2), 3);
    EXPECT_LE(GameRecord::StarInfo().starNumPerChapter.size(), 3u);
}

}  // namespace
}  // namespace bm
