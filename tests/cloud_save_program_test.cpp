// Cloud save through the settings page of the built program: progress uploaded from one data
// folder comes back into a fresh one on the same machine, as it would on a new phone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class CloudSaveProgramTest : public ProgramFixture {
protected:
    // Started as a player starts it, from home: settings, connect the account, then the cloud
    // button at x, and quit.
    int RunSettings(const fs::path& data, int cloudButtonX) {
        std::string script =
            "{\"at\":3.0,\"tap\":[110,110]}\n"
            "{\"at\":4.5,\"tap\":[540,1300]}\n"
            "{\"at\":6.0,\"tap\":[" +
            std::to_string(cloudButtonX) +
            ",1300]}\n"
            "{\"at\":8.0,\"quit\":true}\n";
        fs::path file = Write("script-" + data.filename().string() + ".jsonl", script);
        return RunProgram("--headless --android-side desktop --data-dir " + data.string() +
                          " --script " + file.string());
    }
    static nlohmann::json Prefs(const fs::path& data) {
        std::ifstream in(data / "prefs.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(CloudSaveProgramTest, UploadThenLoadIntoAFreshDataFolderGivesTheProgressBack) {
    // The user's own data folder holds the cloud, here the test's folder.
    struct XdgDataHome {
        std::string was;
        bool had;
        explicit XdgDataHome(const fs::path& dir) {
            const char* old = std::getenv("XDG_DATA_HOME");
            had = old != nullptr;
            if (had) was = old;
            setenv("XDG_DATA_HOME", dir.c_str(), 1);
        }
        ~XdgDataHome() {
            if (had)
                setenv("XDG_DATA_HOME", was.c_str(), 1);
            else
                unsetenv("XDG_DATA_HOME");
        }
    } xdg(dir_);
    const fs::path first = dir_ / "first";
    fs::create_directories(first);
    std::ofstream(first / "prefs.json") << R"({"version": 1, "floats": {}, "strings": {},
        "ints": {"new_max_passed_level": 12, "new_current_level": 13, "coins_volume": 777, "is_first_play": 0}})";
    ASSERT_EQ(RunSettings(first, 305), 0) << Output();
    std::ifstream cloud(dir_ / "brightmoss-cloud" / "cloud_record.json");
    auto record = nlohmann::json::parse(cloud, nullptr, false);
    ASSERT_TRUE(record.is_object()) << Output();
    EXPECT_EQ(record["passed_level"], 12);
    EXPECT_EQ(record["coins"], 777);

    const fs::path fresh = dir_ / "fresh";
    SeedLaunchedBefore(fresh);
    ASSERT_EQ(RunSettings(fresh, 775), 0) << Output();
    auto prefs = Prefs(fresh);
    ASSERT_TRUE(prefs.is_object()) << Output();
    EXPECT_EQ(prefs["ints"]["coins_volume"], 777) << Output();
    EXPECT_EQ(prefs["ints"]["new_max_passed_level"], 12) << Output();
}

}  // namespace
}  // namespace bm
