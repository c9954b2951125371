// The two save files: their bytes against the reference formatter's, their reading of damaged
// and foreign files, the two places they live in, and saves that never tear.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "data/cache_util.h"
#include "data/save_records.h"
#include "data/testing/data_fixture.h"

namespace bm {
namespace {

class SaveFilesTest : public DataFixture {
protected:
    // The Android side names its own data folder, apart from the persistent-data folder.
    void UseAndroidDataFolder() {
        auto folder = TempDir() / "android-files";
        // Answers the activity's getDataFilesDir with a folder inside the test's temporary
        // directory, which gives the primary and the older place different paths.
        nlohmann::json script = {{"answers",
                                  {{{"class", "KorvelPlayerActivity"},
                                    {"method", "getDataFilesDir"},
                                    {"answer", folder.string()}}}}};
        StartScript(script.dump());
    }

    static StarInfos Stars(std::vector<int> perLevel, int maxUnlocked) {
        StarInfos t;
        t.starNumPerLevel = std::move(perLevel);
        t.maxUnlockedChapter = maxUnlocked;
        return t;
    }
    // An empty current list and a missing one are different records: {{}} keeps an empty
    // dictionary, while std::nullopt removes it.
    static ChallengeProgress Progress(std::vector<std::pair<int, int>> best,
                                      std::optional<std::vector<std::pair<int, int>>> current) {
        ChallengeProgress p;
        for (auto [k, v] : best) p.maxPassedDict.Set(k, v);
        if (current) {
            // Relies on a new ChallengeProgress already holding a dictionary here, since the
            // optional is dereferenced without being filled first.
            for (auto [k, v] : *current) p.currentPassedDict->Set(k, v);
        } else {
            p.currentPassedDict.reset();
        }
        return p;
    }
};

TEST_F(SaveFilesTest, RecordsAreWrittenByteForByteAsTheReferenceFormatterWritesThem) {
    struct Case {
        const char* fixture;
        std::string bytes;
    } cases[] = {
        {"star_infos.dat",
         SaveRecord<StarInfos>::Encode(Stars({0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2, 1}, 2))},
        {"star_infos_empty.dat", SaveRecord<StarInfos>::Encode(Stars({}, 0))},
        {"challenge_progress.dat",
         SaveRecord<ChallengeProgress>::Encode(Progress({{1, 10}, {3, 4}}, {{{1, 10}, {3, 2}}}))},
        {"challenge_progress_empty.dat", SaveRecord<ChallengeProgress>::Encode(Progress({}, {{}}))},
        {"challenge_progress_no_current.dat",
         SaveRecord<ChallengeProgress>::Encode(Progress({{2, 5}}, std::nullopt))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        std::string expected = ReadBytes(TestData(c.fixture));
        // An unreadable or empty fixture is reported here rather than as a difference in the
        // encoder's output.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(c.bytes.size(), expected.size());
        // Compared inside EXPECT_TRUE so that a mismatch does not print two binary strings; the
        // size check above gives the first hint.
        EXPECT_TRUE(c.bytes == expected);
    }
}

TEST_F(SaveFilesTest, ReferenceFilesReadBackToTheirContents) {
    std::string error;
    auto stars = SaveRecord<StarInfos>::Decode(ReadBytes(TestData("star_infos.dat")), error);
    ASSERT_TRUE(stars) << error;
    EXPECT_EQ(*stars, Stars({0, 3, 3, 3, 3, 3, 0, 0, 0, 0, 0, 2, 1}, 2));
    auto empty = SaveRecord<StarInfos>::Decode(ReadBytes(TestData("star_infos_empty.dat")), error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(*empty, Stars({}, 0));
    // Only the counted items of a list with room to spare.
    auto roomy =
        SaveRecord<StarInfos>::Decode(ReadBytes(TestData("star_infos_capacity.dat")), error);
    ASSERT_TRUE(roomy) << error;
    EXPECT_EQ(*roomy, Stars({0, 3, 2}, 1));

    auto progress =
        SaveRecord<ChallengeProgress>::Decode(ReadBytes(TestData("challenge_progress.dat")), error);
    ASSERT_TRUE(progress) << error;
    EXPECT_EQ(*progress, Progress({{1, 10}, {3, 4}}, {{{1, 10}, {3, 2}}}));
    auto none = SaveRecord<ChallengeProgress>::Decode(
        ReadBytes(TestData("challenge_progress_empty.dat")), error);
    ASSERT_TRUE(none) << error;
    // The current dictionary is present but empty here, whereas the last fixture must decode to no
    // dictionary at all.
    EXPECT_EQ(*none, Progress({}, {{}}));
    auto older = SaveRecord<ChallengeProgress>::Decode(
        ReadBytes(TestData("challenge_progress_no_current.dat")), error);
    ASSERT_TRUE(older) << error;
    EXPECT_EQ(*older, Progress({{2, 5}}, std::nullopt));
}

TEST_F(SaveFilesTest, AFileOfTheOtherClassOrCutShortIsNoRecord) {
    std::string error;
    EXPECT_FALSE(
        SaveRecord<StarInfos>::Decode(ReadBytes(TestData("challenge_progress.dat")), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(
        SaveRecord<ChallengeProgress>::Decode(ReadBytes(TestData("star_infos.dat")), error));
    for (const char* fixture : {"star_infos.dat", "challenge_progress.dat"}) {
        std::string whole = ReadBytes(TestData(fixture));
        // Tries each proper prefix, from the empty string to one byte short of the whole file;
        // both decoders must refuse every one of them, including the one whose class the file
        // holds.
        for (size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(testing::Message() << fixture << " cut to " << length);
            std::string cut = whole.substr(0, length);
            EXPECT_FALSE(SaveRecord<StarInfos>::Decode(cut, error));
            EXPECT_FALSE(SaveRecord<ChallengeProgress>::Decode(cut, error));
        }
    }
    // The store starts over from a star file that holds the challenge record.
    WriteBytes(PrimaryFile("/progress.dat"), ReadBytes(TestData("challenge_progress.dat")));
    // The file is well formed but holds the other class, so Load must return nothing and also fill
    // in the error, which sets this case apart from a missing file.
    EXPECT_FALSE(CacheUtil<StarInfos>::Load("/progress.dat", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SaveFilesTest, WhatIsSavedLoadsBack) {
    auto table = Stars({0, 3, 3, 1, 0, 2}, 3);
    ASSERT_TRUE(CacheUtil<StarInfos>::Save(table, "/progress.dat"));
    std::string error;
    auto loaded = CacheUtil<StarInfos>::Load("/progress.dat", &error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(*loaded, table);
    // The same error string is passed again, and callers can tell the two kinds of empty result
    // apart by it: text means an unreadable file, no text means there was none.
    EXPECT_FALSE(CacheUtil<StarInfos>::Load("/missing.dat", &error));
    EXPECT_TRUE(error.empty());  // no file is not an error
}

TEST_F(SaveFilesTest, AFileOnlyInTheOlderPlaceIsCopiedOverAndKept) {
    UseAndroidDataFolder();
    // If both names led to one file, the checks on copying would pass without any copy being made.
    ASSERT_NE(PrimaryFile("/progress.dat"), OlderFile("/progress.dat"));
    std::string bytes = ReadBytes(TestData("star_infos.dat"));
    WriteBytes(OlderFile("/progress.dat"), bytes);
    auto loaded = CacheUtil<StarInfos>::Load("/progress.dat");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->maxUnlockedChapter, 2);
    // After the load both places hold the same bytes, so the file was copied and not moved.
    EXPECT_EQ(ReadBytes(PrimaryFile("/progress.dat")), bytes);
    EXPECT_EQ(ReadBytes(OlderFile("/progress.dat")), bytes);
}

TEST_F(SaveFilesTest, ASaveThatFellBackIsNotHiddenByTheStaleFirstCopy) {
    UseAndroidDataFolder();
    // This first save lands in the primary place with chapter 1; the chapter number later tells
    // which copy was loaded.
    ASSERT_TRUE(CacheUtil<StarInfos>::Save(Stars({0, 1}, 1), "/progress.dat"));
    auto primary = PrimaryFile("/progress.dat");
    // Saved a while ago (file times are too coarse to tell saves a moment apart).
    std::filesystem::last_write_time(
        primary, std::filesystem::last_write_time(primary) - std::chrono::seconds(10));
    // The first place stops being writable: the save goes to the older place.
    std::filesystem::rename(primary.parent_path(), TempDir() / "parked");
    // With a plain file under the folder's name, the save can neither open a file below that path
    // nor create the folder again.
    WriteBytes(primary.parent_path(), "");  // a file where the folder was
    ASSERT_TRUE(CacheUtil<StarInfos>::Save(Stars({0, 2}, 2), "/progress.dat"));
    std::filesystem::remove(primary.parent_path());
    std::filesystem::rename(TempDir() / "parked", primary.parent_path());

    auto loaded = CacheUtil<StarInfos>::Load("/progress.dat");
    ASSERT_TRUE(loaded);
    // Chapter 2 comes from the fallback place, so the newer file wins over the place that is
    // normally first.
    EXPECT_EQ(loaded->maxUnlockedChapter, 2);

    // A damaged newer copy leaves the other readable one.
    WriteBytes(OlderFile("/progress.dat"), "damaged");
    loaded = CacheUtil<StarInfos>::Load("/progress.dat");
    ASSERT_TRUE(loaded);
    // The damaged file is now the newest, and Load still goes on to the other copy, which gives
    // back chapter 1.
    EXPECT_EQ(loaded->maxUnlockedChapter, 1);
}

TEST_F(SaveFilesTest, BothPlacesFailingIsAnError) {
    // Puts a folder that is not empty where the save file belongs; a file cannot be renamed over
    // it or opened for writing there.
    std::filesystem::create_directories(PrimaryFile("/progress.dat") / "x");
    std::string error;
    EXPECT_FALSE(CacheUtil<StarInfos>::Save(Stars({0}, 0), "/progress.dat", &error));
    EXPECT_FALSE(error.empty());
}

// A save killed at any moment leaves the old file or the new one, never a torn one.
TEST_F(SaveFilesTest, ASaveKilledAtRandomMomentsNeverTearsTheFile) {
    auto file = TempDir() / "crash" / "progress.dat";
    // Version k: k + 1 slots all holding k, and chapter k.
    auto version = [](int k) {
        // The length varies from 1 to 97 and the values follow k, so a mix of two versions matches
        // neither. For k = 100 it gives 100 % 97 + 1 = 4 slots of 100, with chapter 100.
        return Stars(std::vector<int>(static_cast<size_t>(k % 97 + 1), k), k);
    };
    // Gives the first run a complete file to find, even if its child is killed before it has saved
    // anything.
    ASSERT_TRUE(CacheUtil<StarInfos>::SaveBinary(version(0), file));
    // The fixed seed repeats the same series of delays on each execution, though where a kill
    // lands in a save still depends on scheduling.
    std::mt19937 random(20260314);
    int last = 0;
    for (int run = 0; run < 200; ++run) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves rising versions without end and never gets back into the test
            // framework; only the kill stops it.
            for (int k = last + 1;; ++k) CacheUtil<StarInfos>::SaveBinary(version(k), file);
        }
        // Waits between 0 and 3000 microseconds, so the kill may come before the first save or in
        // the middle of a later one.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still replace it; waiting
        // also reaps the process, so 200 runs leave no zombies.
        waitpid(child, &status, 0);

        StarInfos loaded;
        std::string error;
        ASSERT_TRUE(CacheUtil<StarInfos>::LoadFromBinary(file, loaded, &error))
            << "run " << run << ": " << error;
        // The chapter names the version found, and the whole record must then equal that version
        // rebuilt from scratch.
        int k = loaded.maxUnlockedChapter;
        ASSERT_EQ(loaded, version(k)) << "run " << run;
        // Equality is allowed because a child killed before finishing a save leaves the previous
        // version. A smaller number would mean that a completed save was lost.
        ASSERT_GE(k, last) << "run " << run;
        last = k;
    }
    // Shows that at least one child finished a save; otherwise the loop would have checked nothing
    // but version 0.
    EXPECT_GT(last, 0);
}

}  // namespace
}  // namespace bm
