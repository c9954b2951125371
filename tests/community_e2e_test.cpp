// The built program, headless: level 7 won along its hint path, the result page scrolled up to
// the community strip listing the solutions this data folder uploaded before, and a tap on the
// first one opening the player with its video. The pictures stay in the build folder
// (e2e-shots/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tests/hint_path_pixels.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Seeds a data folder, hands the built program a timed script of input, and judges the run by what
// it leaves behind: the exit code, the printed output, the call log and two pictures. The folder
// dir_/D links the steps: preferences and uploaded solutions are written there before the launch,
// and the calls are read back from it afterwards. The drag that wins the level is computed from
// the scene file under Source(), so that folder must match the program being run.
class CommunityE2eTest : public ProgramFixture {
protected:
    static fs::path Source() {
        const char* source = std::getenv("BM_SOURCE_DIR");
        return (source ? fs::path(source) : fs::current_path()) / "assets";
    }
    // A line that does not parse becomes a discarded value instead of an exception, fails the
    // object check and is skipped. A log that was not written gives an empty list.
    std::vector<nlohmann::json> Calls(const std::string& method) {
        std::vector<nlohmann::json> calls;
        std::ifstream in(dir_ / "D" / "android-calls.jsonl");
        for (std::string line; std::getline(in, line);) {
            nlohmann::json call = nlohmann::json::parse(line, nullptr, false);
            if (call.is_object() && call.value("method", "") == method) calls.push_back(call);
        }
        return calls;
    }
};

TEST_F(CommunityE2eTest, TheWonLevelsPageListsTheUploadedSolutionsAndPlaysOne) {
    nlohmann::json path = HintPathPixels(Source() / "Scenes/Level7.json");
    ASSERT_GE(path.size(), 2u);
    fs::path video = dir_ / "solution.mp4";
    std::string make =
        "ffmpeg -v error -y -f lavfi -i testsrc=size=270x480:rate=15 -t 3 "
        "-pix_fmt yuv420p '" +
        video.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(make.c_str()), 0) << "ffmpeg (scripts/setup installs it)";
    fs::create_directories(dir_ / "D");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // program starts.
    std::ofstream(dir_ / "D" / "prefs.json")
        << R"({"floats": {}, "ints": {"new_current_level": 12, "new_max_passed_level": 11,)"
           R"( "us_launch_count": 1},)"
           R"( "strings": {}, "version": 1})";
    nlohmann::json rows = nlohmann::json::array();
    // The id is computed before the row is added, so Mira gets 1 with 15 likes and Tomas gets 2
    // with 10.
    for (auto [nick, stars] : {std::pair{"Mira", 3}, std::pair{"Tomas", 2}})
        rows.push_back({{"like", 5 * stars},
                        {"star", stars},
                        {"userProfile", ""},
                        {"resourceUrl", video.string()},
                        {"userNick", nick},
                        {"answerId", static_cast<int>(rows.size()) + 1}});
    std::ofstream(dir_ / "D" / "community.json") << nlohmann::json{{"7", rows}}.dump();

    fs::path page = dir_ / "page.png", strip = dir_ / "strip.png";
    auto line = [](nlohmann::json action) { return action.dump() + "\n"; };
    // One JSON object per line. The upward drag ends at 16.7, which leaves 1.3 for the page to
    // settle before the second picture and the tap that relies on its position.
    std::string script =
        line({{"at", 2.0}, {"tap", {540, 1100}}}) +
        line({{"at", 4.6}, {"drag", path}, {"duration", 0.6}}) +
        // after the win, the interstitial test ad and the page's entrance
        line({{"at", 16.0}, {"screenshot", page.string()}}) +
        line({{"at", 16.2}, {"drag", {{540, 1700}, {540, 1200}, {540, 500}}}, {"duration", 0.5}}) +
        line({{"at", 18.0}, {"screenshot", strip.string()}}) +
        line({{"at", 18.5}, {"tap", {920, 1300}}}) +  // Mira's play button
        line({{"at", 19.0}, {"quit", true}});
    fs::path file = Write("community.jsonl", script);
    int code =
        RunProgram("--headless --data-dir " + (dir_ / "D").string() + " --script " + file.string());
    ASSERT_EQ(code, 0) << Output();
    EXPECT_NE(Output().find("Analytics.SE: winpage,show"), std::string::npos) << Output();
    auto lists = Calls("getTopPlayList");
    ASSERT_FALSE(lists.empty());
    // The logged answer is itself JSON text inside a string, so it needs a second parse.
    nlohmann::json answer = nlohmann::json::parse(lists.back()["answer"].get<std::string>());
    EXPECT_EQ(answer["level"], 7);
    EXPECT_EQ(answer["list"].size(), 2u);
    auto views = Calls("recordVideoViewCount");
    ASSERT_EQ(views.size(), 1u) << "the first row's play button played its solution";
    // Id 1 is Mira's, which ties the tap to the first row and not just to some video.
    EXPECT_EQ(views[0]["args"], nlohmann::json::array({1}));
    fs::path shots = fs::path(BM_BINARY_DIR) / "e2e-shots";
    fs::create_directories(shots);
    for (const fs::path& shot : {page, strip}) {
        ASSERT_TRUE(fs::exists(shot));
        // Without the overwrite option a second run would fail on the pictures left by the first.
        fs::copy_file(shot, shots / ("community_" + shot.filename().string()),
                      fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace bm
