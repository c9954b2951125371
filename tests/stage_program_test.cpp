// The Stage scene in the built program, headless, as a player would tap it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

class StageProgramTest : public ProgramFixture {
protected:
    nlohmann::json Prefs() {
        std::ifstream in(dir_ / "data" / "prefs.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string Run(const std::string& script, float seconds, const std::string& shot) {
        std::filesystem::path file = Write("script.jsonl", script);
        std::string args = "--headless --scene Stage --data-dir " + (dir_ / "data").string() +
                           " --script " + file.string() + " --seconds " + std::to_string(seconds) +
                           " --screenshot " + (dir_ / shot).string();
        EXPECT_EQ(RunProgram(args), 0) << Output();
        return Output();
    }
};

TEST_F(StageProgramTest, TwentyTapsRaiseTheFansAndTheyAreThereAtTheNextStart) {
    SeedLaunchedBefore(dir_ / "data");
    std::string script;
    for (int i = 0; i < 20; ++i)
        script += "{\"at\":" + std::to_string(0.5 + i * 0.15) + ",\"tap\":[540,1100]}\n";
    std::string out = Run(script, 3.7f, "taps.png");
    EXPECT_EQ(out.find("missing or broken"), std::string::npos) << out;
    EXPECT_EQ(out.find("refused"), std::string::npos) << out;
    // Twenty paid taps and the passive tap at two seconds, one fan each on a fresh stage.
    EXPECT_FLOAT_EQ(Prefs()["floats"]["heart_count"].get<float>(), 21.0f);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "taps.png"));
    EXPECT_GT(std::filesystem::file_size(dir_ / "taps.png"), 10000u);

    // The next launch goes on from there: one passive tap more after two seconds.
    Run("{\"at\":0.1,\"touch\":\"move\",\"x\":0,\"y\":0}\n", 2.1f, "again.png");
    EXPECT_FLOAT_EQ(Prefs()["floats"]["heart_count"].get<float>(), 22.0f);
}

TEST_F(StageProgramTest, ABrandNewPlayersHeadlessScreenshotShowsTheGuideVideo) {
    // No launch before: the stage home opens with the guide video over it.
    std::string args = "--headless --data-dir " + (dir_ / "data").string() +
                       " --seconds 3 --screenshot " + (dir_ / "first.png").string();
    ASSERT_EQ(RunProgram(args), 0) << Output();
    auto shot = Image::Load(dir_ / "first.png");
    ASSERT_TRUE(shot);
    long dark = 0;
    for (int y = 0; y < shot->height; y += 4)
        for (int x = 0; x < shot->width; x += 4) {
            Color c = shot->Pixel(x, y);
            if (c.r + c.g + c.b < 0.15f) ++dark;
        }
    EXPECT_LT(dark, static_cast<long>(shot->width / 4) * (shot->height / 4) / 20) << "black";
    // The clip's warm sky fills the top of the frame.
    Color sky = shot->Pixel(shot->width / 3, shot->height / 8);
    EXPECT_GT(sky.r, 0.8f);
    EXPECT_GT(sky.r, sky.b + 0.25f);
}

}  // namespace
}  // namespace bm
