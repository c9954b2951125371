// The preference store on disk: survives a restart, sets a damaged file aside, never half-writes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

class PlayerPrefsTest : public EngineFixture {
protected:
    std::filesystem::path File() { return TempDir() / "prefs.json"; }
};

// Opening the same file again stands in for a restart: Open clears the map first, so what is read
// afterwards must come from disk.
TEST_F(PlayerPrefsTest, SurvivesARestart) {
    PlayerPrefs::Open(File());
    PlayerPrefs::SetInt("coins", 1500);
    PlayerPrefs::SetFloat("music_volume", 0.25f);
    PlayerPrefs::SetString("lang", "русский");
    // Set and deleted before the save, so the file must not hold it.
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1500);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("music_volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("lang"), "русский");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    // A key read as another type gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("lang", -1), -1);
    // The int 1500 is not turned into text.
    EXPECT_EQ(PlayerPrefs::GetString("coins", "x"), "x");
}

// The 20 lives only in memory; the second Open must drop it and read 10.
TEST_F(PlayerPrefsTest, UnsavedChangesAreLostOnRestart) {
    PlayerPrefs::Open(File());
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("coins", 20);
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
}

TEST_F(PlayerPrefsTest, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
    // Texts that fail at different points of Parse: some are not JSON, one is an array, and two
    // are objects lacking a group.
    const char* damaged[] = {"\x01\x02garbage", "", "{\"ints\": {\"a\": \"x\"}}", "[1,2]",
                             "{\"version\":1,\"ints\":{},\"floats\":{}}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // The folder is emptied for each text, so the set-aside file found below belongs to this
        // round.
        std::filesystem::remove_all(TempDir());
        std::filesystem::create_directories(TempDir());
        std::ofstream(File()) << text;
        ClearLogs();
        PlayerPrefs::Open(File());
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_TRUE(Logged("is damaged"));
        std::filesystem::path aside = File();
        // Appended to the full name, giving prefs.json.damaged.
        aside += ".damaged";
        ASSERT_TRUE(std::filesystem::exists(aside)) << "kept, not deleted";
        EXPECT_EQ(*ReadFile(aside), text);
        // The store must stay usable: a new save has to write a file that opens again.
        PlayerPrefs::SetInt("a", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Open(File());
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    }
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsTheOldFileWhole) {
    PlayerPrefs::Open(File());
    PlayerPrefs::SetInt("coins", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string before = *ReadFile(File());
    // The temporary file cannot be created where a folder of that name stands.
    std::filesystem::path tmp = File();
    tmp += ".tmp";
    // The inner folder makes the outer one non-empty, so a plain remove cannot clear it away.
    std::filesystem::create_directories(tmp / "blocker");
    PlayerPrefs::SetInt("coins", 6);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Logged("could not save"));
    EXPECT_EQ(*ReadFile(File()), before);
    // Reopening drops the unsaved 6 and reads the 5 still on disk.
    PlayerPrefs::Open(File());
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
}

}  // namespace
}  // namespace bm
