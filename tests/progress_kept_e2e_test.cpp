// The built program keeps where the player stands: a level won, the result page's way home, a
// quit, and the next start's Play opens the level after the won one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/hint_path_pixels.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class ProgressKeptE2eTest : public ProgramFixture {
protected:
    int Run(const std::string& script) {
        fs::path file = Write("script.jsonl", script);
        return RunProgram("--headless --data-dir " + (dir_ / "D").string() + " --script " +
                          file.string());
    }
    nlohmann::json Prefs() {
        std::ifstream in(dir_ / "D" / "prefs.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    static std::string Line(nlohmann::json action) { return action.dump() + "\n"; }
};

TEST_F(ProgressKeptE2eTest, AWonLevelLeftForHomeIsNotPlayedAgainAfterARestart) {
    nlohmann::json path = HintPathPixels(SourceAssets() / "Scenes/Level1.json");
    ASSERT_GE(path.size(), 2u);
    // Past the tutorial, on display level 1 (order 6, real id 1).
    fs::create_directories(dir_ / "D");
    std::ofstream(dir_ / "D" / "prefs.json")
        << R"({"version": 1, "floats": {}, "strings": {}, "ints": {"us_launch_count": 1,)"
           R"( "new_current_level": 6, "new_max_passed_level": 5}})";
    fs::path page = dir_ / "page.png", home = dir_ / "home.png";
    std::string script = Line({{"at", 1.5}, {"tap", {540, 1100}}}) +  // Play
                         Line({{"at", 3.5}, {"tap", {540, 1190}}}) +  // the lines reminder
                         Line({{"at", 4.5}, {"drag", path}, {"duration", 0.6}}) +
                         Line({{"at", 11.0}, {"screenshot", page.string()}}) +
                         Line({{"at", 11.2}, {"tap", {370, 1400}}}) +  // the way home
                         Line({{"at", 13.5}, {"screenshot", home.string()}}) +
                         Line({{"at", 14.0}, {"quit", true}});
    ASSERT_EQ(Run(script), 0) << Output();
    ASSERT_NE(Output().find("Analytics.SE: winpage,show"), std::string::npos)
        << "the level was won\n"
        << Output();
    nlohmann::json prefs = Prefs();
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["ints"]["new_max_passed_level"], 6);
    EXPECT_EQ(prefs["ints"]["new_current_level"], 7) << "the home road's level is stored";

    // The next start: Play opens the level after the won one, which the level's opening stores
    // as the player's place again (the won one would be order 6).
    fs::path level = dir_ / "level.png";
    ASSERT_EQ(Run(Line({{"at", 1.5}, {"tap", {540, 1100}}}) +
                  Line({{"at", 3.0}, {"screenshot", level.string()}}) +
                  Line({{"at", 3.5}, {"quit", true}})),
              0)
        << Output();
    EXPECT_TRUE(fs::exists(level));
    prefs = Prefs();
    ASSERT_TRUE(prefs.is_object());
    EXPECT_EQ(prefs["ints"]["new_current_level"], 7);
    fs::path shots = fs::path(BM_BINARY_DIR) / "e2e-shots";
    fs::create_directories(shots);
    for (const fs::path& shot : {page, home, level})
        if (fs::exists(shot))
            fs::copy_file(shot, shots / ("progress_" + shot.filename().string()),
                          fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace bm
