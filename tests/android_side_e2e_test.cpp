// The built program with each kind of Android side.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AndroidSideE2eTest : public bm::ProgramFixture {
protected:
    // Runs brightmoss headless with these arguments; its exit code.
    int Run(const std::string& args) { return RunProgram("--headless " + args); }
    std::vector<json> Lines(const fs::path& file) {
        std::vector<json> out;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(json::parse(line));
        return out;
    }
    std::vector<std::string> Methods(const fs::path& file) {
        std::vector<std::string> out;
        for (auto& l : Lines(file)) out.push_back(l["method"]);
        return out;
    }
};

// The registry's folders, then the splash: the game data's start-up (the challenge file, the
// remote initial ink, the star file, and the reports), the launch routing and the home scene's
// name; then the stage home's questions: a reward launch, the bundle's and the subscription's
// daily coins, and the subscription stickman.
const std::vector<std::string> kStartUpCalls = {
    "getPassedImageSavePath",   "getImageSavePath",         "getVideoSavePath",
    "getImageCachePath",        "getDataFilesDir",          "getConfigString",
    "getDataFilesDir",          "recordMaxLevelCount",      "recordNone3StarPassedLevel",
    "recordCoinVolume",         "isHintVideoNotify",        "isStickManNotify",
    "isFromSuperBundleNotify",  "isChallengeNotify",        "isVideoLikeNotify",
    "isFromRewardNotify",       "isHideStickmanStage",      "isNotificationOn",
    "isFromRewardNotify",       "isSuperiorBundleUnlocked", "isWeeklySubscribeUnlocked",
    "isWeeklySubscribeUnlocked"};
// A quit stores the player's progress, whose star file lies in the data folder.
const char* const kQuitCall = "getDataFilesDir";

std::vector<std::string> StartUpAndQuit() {
    std::vector<std::string> calls = kStartUpCalls;
    calls.push_back(kQuitCall);
    return calls;
}

TEST_F(AndroidSideE2eTest, DesktopStartUpCallsAreLoggedInOrder) {
    fs::path data = dir_ / "D";
    ASSERT_EQ(Run("--android-side desktop --frames 60 --data-dir " + data.string()), 0) << Output();
    EXPECT_EQ(Methods(data / "android-calls.jsonl"), StartUpAndQuit());
    auto calls = Lines(data / "android-calls.jsonl");
    EXPECT_EQ(calls[0]["answer"], (data / "screenshots" / "passed").string());
    EXPECT_TRUE(fs::is_directory(data / "screenshots" / "passed"));
    // The stand-in keeps its switches, with the time of this quit for the next launch.
    auto store = json::parse(std::ifstream(data / "android-side.json"));
    EXPECT_TRUE(store["switches"].contains("last_quit_time_ms"));
}

TEST_F(AndroidSideE2eTest, OffRunsOnFallbacksAlone) {
    fs::path data = dir_ / "D";
    ASSERT_EQ(Run("--android-side off --frames 60 --data-dir " + data.string()), 0) << Output();
    EXPECT_EQ(Methods(data / "android-calls.jsonl"), StartUpAndQuit());
    for (auto& call : Lines(data / "android-calls.jsonl")) EXPECT_EQ(call["bound"], false);
    EXPECT_EQ(Lines(data / "android-calls.jsonl")[3]["answer"], "");
    EXPECT_FALSE(fs::exists(data / "android-side.json"));
}

TEST_F(AndroidSideE2eTest, ScriptedMessagesShowInTheEventTrace) {
    fs::path data = dir_ / "D", script = dir_ / "side.json", trace = dir_ / "trace.jsonl";
    std::ofstream(script) << R"({"messages": [
        {"frame": 3, "object": "AndroidAdBridge", "method": "OnVideoUploaded"},
        {"frame": 5, "object": "DataSyncMonitor", "method": "OnUploadComplete", "text": "1"},
        {"frame": 6, "object": "PaymentController", "method": "PaymentSuccess", "text": "coin_pack_5"},
        {"frame": 7, "object": "AndroidAdBridge", "method": "OnReUpdate"}]})";
    ASSERT_EQ(Run("--android-side script:" + script.string() + " --trace-events " + trace.string() +
                  " --frames 10 --data-dir " + data.string()),
              0)
        << Output();
    // What the start-up raised before the first frame is not part of this.
    std::vector<json> events;
    for (auto& e : Lines(trace))
        if (e["frame"] > 0) events.push_back(e);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], json({{"frame", 3},
                               {"kind", "bus"},
                               {"name", "video_uploaded"},
                               {"class", "AppEvent<>"},
                               {"payload", nullptr}}));
    EXPECT_EQ(events[1], json({{"frame", 5},
                               {"kind", "registry"},
                               {"name", "OnUploadRecordComplete"},
                               {"payload", true}}));
    EXPECT_EQ(events[2]["name"], "payment_successed");
    EXPECT_EQ(events[2]["payload"], "coin_pack_5");
    auto methods = Methods(data / "android-calls.jsonl");
    ASSERT_EQ(methods.size(), kStartUpCalls.size() + 2);
    EXPECT_EQ(methods[methods.size() - 2], "getConfigString");
    EXPECT_EQ(methods.back(), kQuitCall);
}

TEST_F(AndroidSideE2eTest, BadAndroidSideOptionsStopAtOnce) {
    EXPECT_EQ(Run("--android-side phone --frames 1"), 2);
    EXPECT_NE(Output().find("--android-side takes off, desktop or script:FILE"), std::string::npos);
    EXPECT_EQ(Run("--android-side script:" + (dir_ / "missing.json").string() +
                  " --frames 1 --data-dir " + (dir_ / "D").string()),
              2);
    EXPECT_NE(Output().find("android side script not found"), std::string::npos);
    std::ofstream(dir_ / "bad.json") << "[1, 2";
    EXPECT_EQ(Run("--android-side script:" + (dir_ / "bad.json").string() +
                  " --frames 1 --data-dir " + (dir_ / "D").string()),
              2);
    EXPECT_NE(Output().find("not a JSON object"), std::string::npos);
    EXPECT_EQ(Run("--notification somewhere --frames 1"), 2);
}

}  // namespace
