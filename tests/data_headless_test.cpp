// The built program on an empty data folder without an Android side: start-up leaves the
// preference file and no damaged save, and a second run reads them back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Runs the built program as a child process on one data folder, then judges it by its exit code,
// its printed output and the files it leaves. One test starts from nothing and runs twice to show
// that the second start reads what the first wrote; the other plants broken files and expects a
// fresh start.
class DataHeadlessTest : public ProgramFixture {
protected:
    // The data folder does not exist before the first run.
    void SetUp() override {
        // The base goes first because dir_ is used right after it.
        ProgramFixture::SetUp();
        data_ = dir_ / "D";
    }

    // Hands back the printed output and puts the exit code in the reference, so a failed check can
    // show what the program said.
    std::string Run(int& exitCode) {
        exitCode =
            RunProgram("--headless --android-side off --frames 30 --data-dir " + data_.string());
        return Output();
    }

    nlohmann::json Prefs() {
        std::ifstream in(data_ / "prefs.json");
        // With exceptions off, a missing or broken file gives a discarded value, which the
        // callers' is_object check catches.
        return nlohmann::json::parse(in, nullptr, false);
    }

    fs::path data_;
};

TEST_F(DataHeadlessTest, AnEmptyDataFolderStartsAndIsReadBack) {
    int code = -1;
    std::string first = Run(code);
    ASSERT_EQ(code, 0) << first;
    auto prefs = Prefs();
    ASSERT_TRUE(prefs.is_object()) << first;
    EXPECT_EQ(prefs["ints"]["us_launch_count"], 1);
    EXPECT_TRUE(prefs["strings"].contains("us_first_launch_time"));
    // A leftover .tmp would mean a write that never reached its final name.
    for (auto& entry : fs::directory_iterator(data_)) {
        std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    EXPECT_EQ(first.find("could not be read"), std::string::npos) << first;
    EXPECT_EQ(first.find("missing or broken"), std::string::npos) << first;

    std::string second = Run(code);
    ASSERT_EQ(code, 0) << second;
    EXPECT_EQ(Prefs()["ints"]["us_launch_count"], 2);
    // prefs still holds the first run's values, while Prefs() reads the file again.
    EXPECT_EQ(Prefs()["strings"]["us_first_launch_time"], prefs["strings"]["us_first_launch_time"]);
    EXPECT_EQ(second.find("damaged"), std::string::npos) << second;
    EXPECT_EQ(second.find("could not be read"), std::string::npos) << second;
}

TEST_F(DataHeadlessTest, DamagedFilesAreSetAsideAndTheGameStartsFresh) {
    fs::create_directories(data_);
    // Cut off in the middle of a value, so it cannot parse.
    std::ofstream(data_ / "prefs.json") << "{\"ints\": {\"coins_volume\": ";
    std::ofstream(data_ / "progress.dat") << "not a star table";
    int code = -1;
    std::string output = Run(code);
    ASSERT_EQ(code, 0) << output;
    EXPECT_NE(output.find("damaged"), std::string::npos) << output;
    EXPECT_NE(output.find("star file /progress.dat could not be read"), std::string::npos)
        << output;
    EXPECT_TRUE(fs::exists(data_ / "prefs.json.damaged"));  // the player's file is kept
    // A count of 1 shows that start-up began from new preferences and wrote them.
    EXPECT_EQ(Prefs()["ints"]["us_launch_count"], 1);
}

}  // namespace
}  // namespace bm
