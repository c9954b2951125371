// The built program with damaged files in its data folder and a long session: it starts, logs
// what it refused, and keeps every log line valid JSON and every log file within its limit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AndroidSideOutsideInputTest : public bm::ProgramFixture {
protected:
    fs::path Data() { return dir_ / "D"; }
    void Put(const std::string& name, const std::string& bytes) {
        fs::create_directories(Data());
        std::ofstream(Data() / name, std::ios::binary) << bytes;
    }
    // Every line of the file parsed (a broken line fails the test).
    std::vector<json> Lines(const fs::path& file) {
        std::vector<json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line, nullptr, false);
            EXPECT_FALSE(j.is_discarded()) << file << ": " << line;
            out.push_back(j);
        }
        return out;
    }
    json CallOf(const std::string& method) {
        for (auto& c : Lines(Data() / "android-calls.jsonl"))
            if (c["method"] == method) return c;
        return nullptr;
    }
};

TEST_F(AndroidSideOutsideInputTest, ARemoteConfigurationThatIsNotUtf8IsMendedInTheCallLog) {
    Put("remote_config.json", "\xF9");
    ASSERT_EQ(RunProgram("--headless --frames 60 --data-dir " + Data().string()), 0) << Output();
    EXPECT_EQ(CallOf("getConfigString")["answer"], "\xEF\xBF\xBD");
    EXPECT_NE(Output().find("getConfigString is not UTF-8; broken bytes replaced: \\xF9"),
              std::string::npos)
        << Output();
}

TEST_F(AndroidSideOutsideInputTest, WrongTypesInTheStoredSwitchesFileFallBackWithALogLine) {
    struct Case {
        const char* file;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"records":[]})", "\"records\" of android-side.json is not an object"},
        {R"({"records":"x","switches":[1]})", "\"switches\" of android-side.json is not an object"},
        {R"({"settings":7})", "\"settings\" of android-side.json is not an object"},
        {R"([1,2])", "android-side.json is not a JSON object"},
        {R"({"switches":{"last_day_checked":5,"rating_trigger_events":"many",)"
         R"("last_quit_time_ms":"soon","remove_ads":"yes"}})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::remove_all(Data());
        Put("android-side.json", c.file);
        ASSERT_EQ(RunProgram("--headless --frames 60 --data-dir " + Data().string()), 0)
            << Output();
        EXPECT_NE(Output().find(c.logged), std::string::npos) << Output();
        // The game went on to ask for its records, and the file is whole again.
        auto store = json::parse(std::ifstream(Data() / "android-side.json"));
        ASSERT_TRUE(store["records"].is_object());
        EXPECT_EQ(store["records"]["recordCoinVolume"], json::array({50}));
        EXPECT_TRUE(store["switches"]["last_quit_time_ms"].is_number_integer());
    }
}

TEST_F(AndroidSideOutsideInputTest, LogsRotateAtTheirLimitThroughALongSession) {
    // Open a level and go back home, again and again: every round trip adds calls and analytics.
    constexpr int kLimit = 1500;
    std::ofstream script(dir_ / "rounds.jsonl");
    double at = 1.5;
    for (int i = 0; i < 30; ++i) {
        script << json({{"at", at}, {"tap", {540, 1100}}}).dump() << '\n';
        script << json({{"at", at + 1.5}, {"key", "back"}}).dump() << '\n';
        script << json({{"at", at + 2.5}, {"key", "back"}}).dump() << '\n';
        at += 3.5;
    }
    script << json({{"at", at}, {"quit", true}}).dump() << '\n';
    script.close();
    setenv("BM_ANDROID_LOG_LIMIT", std::to_string(kLimit).c_str(), 1);
    int code = RunProgram("--headless --data-dir " + Data().string() + " --script " +
                          (dir_ / "rounds.jsonl").string());
    unsetenv("BM_ANDROID_LOG_LIMIT");
    ASSERT_EQ(code, 0) << Output();
    for (const char* name : {"android-calls.jsonl", "analytics.jsonl"}) {
        SCOPED_TRACE(name);
        fs::path current = Data() / name, old = Data() / (std::string(name) + ".1");
        ASSERT_TRUE(fs::exists(old)) << "the session wrote more than the limit";
        EXPECT_LE(fs::file_size(current), kLimit);
        EXPECT_LE(fs::file_size(old), kLimit);
        EXPECT_FALSE(fs::exists(Data() / (std::string(name) + ".2")));
        EXPECT_FALSE(Lines(old).empty());
        EXPECT_FALSE(Lines(current).empty());
    }
    // The old file holds the earlier calls, the current one the latest.
    auto older = Lines(Data() / "android-calls.jsonl.1");
    auto newer = Lines(Data() / "android-calls.jsonl");
    ASSERT_FALSE(older.empty() || newer.empty());
    EXPECT_LE(older.back()["frame"].get<long>(), newer.front()["frame"].get<long>());
    EXPECT_GT(newer.back()["frame"].get<long>(), 30 * 60);
}

}  // namespace
