// The built program, headless, on a level above the easy ones: the player taps the hint button,
// the desktop's test ad plays, the hint's dots appear, and a stroke along them wins the level.
// The pictures of the dots and of the result page stay in the build folder (e2e-shots/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/hint_path_pixels.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class HintWinE2eTest : public ProgramFixture {
protected:
    static fs::path Source() {
        const char* source = std::getenv("BM_SOURCE_DIR");
        return (source ? fs::path(source) : fs::current_path()) / "assets";
    }
    static nlohmann::json ReadJson(const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    // The game's assets with level 12 moved to display level 25 by levels without scenes.
    fs::path AssetsWithLevel12At25() {
        fs::path root = dir_ / "assets";
        fs::create_directories(root / "Config");
        for (const auto& entry : fs::directory_iterator(Source()))
            if (entry.path().filename() != "Config")
                fs::create_symlink(entry.path(), root / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(Source() / "Config"))
            if (entry.path().filename() != "level_config.json")
                fs::create_symlink(entry.path(), root / "Config" / entry.path().filename());
        nlohmann::json config = ReadJson(Source() / "Config/level_config.json");
        for (auto& chapter : config["chapters"])
            if (chapter["id"] == 2)
                for (int filler = 0; filler < 13; ++filler)
                    chapter["levels"].insert(chapter["levels"].begin(), 800 + filler);
        std::ofstream(root / "Config/level_config.json") << config.dump();
        return root;
    }
    std::string CallLog() {
        std::ifstream in(dir_ / "D" / "android-calls.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(HintWinE2eTest, TapTheHintButtonWatchTheVideoFollowTheDotsAndWin) {
    fs::path assets = AssetsWithLevel12At25();
    nlohmann::json path = HintPathPixels(Source() / "Scenes/Level12.json");
    ASSERT_GE(path.size(), 2u);
    fs::path dots = dir_ / "dots.png", end = dir_ / "end.png";
    // From the splash and the home page's play button into level 12, the next level to play.
    fs::create_directories(dir_ / "D");
    std::ofstream(dir_ / "D" / "prefs.json")
        << R"({"floats": {}, "ints": {"new_current_level": 30, "new_max_passed_level": 29,)"
           R"( "is_first_play": 0},)"
           R"( "strings": {}, "version": 1})";
    auto line = [](nlohmann::json action) { return action.dump() + "\n"; };
    std::string script =
        line({{"at", 2.0}, {"tap", {540, 1100}}}) + line({{"at", 4.0}, {"tap", {990, 440}}}) +
        line({{"at", 7.0}, {"screenshot", dots.string()}}) +
        line({{"at", 7.1}, {"drag", path}, {"duration", 0.6}}) +
        line({{"at", 12.0}, {"screenshot", end.string()}}) + line({{"at", 12.2}, {"quit", true}});
    fs::path file = Write("hint.jsonl", script);
    int code = RunProgram("--headless --data-dir " + (dir_ / "D").string() + " --assets " +
                          assets.string() + " --script " + file.string());
    ASSERT_EQ(code, 0) << Output();
    EXPECT_NE(Output().find("load TopHint ad"), std::string::npos) << Output();
    std::string calls = CallLog();
    EXPECT_NE(calls.find(R"("method":"showAd","args":[30])"), std::string::npos)
        << "the button played the top-hint video";
    EXPECT_NE(Output().find("Analytics.SE: winpage,show"), std::string::npos)
        << "the result page of a won level\n"
        << Output();
    EXPECT_TRUE(fs::exists(dots));
    EXPECT_TRUE(fs::exists(end));
    // The pictures stay beside the build for a look.
    fs::path shots = fs::path(BM_BINARY_DIR) / "e2e-shots";
    fs::create_directories(shots);
    fs::copy_file(dots, shots / "hint_dots.png", fs::copy_options::overwrite_existing);
    fs::copy_file(end, shots / "hint_win.png", fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace bm
