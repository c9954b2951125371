// The built program, run headless on the sample scene the way a developer would run it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/render/image.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

// Runs the built program as a separate command and judges it from outside. Each test assembles an
// argument string, Brightmoss() hands it to the fixture's RunProgram with a data folder under the
// test's own dir_, and the result comes back as an exit code plus printed text. Tests that expect
// a picture then load the PNG the program wrote and sample single pixels of it.
struct ProgramRun {
    int exitCode;
    std::string output;
};

class SampleSceneTest : public ProgramFixture {
protected:
    static fs::path Source() {
        // Without BM_SOURCE_DIR the assets are looked for under the current directory, so the
        // tests must then be started from the source root.
        const char* s = std::getenv("BM_SOURCE_DIR");
        return s ? s : fs::current_path();
    }

    ProgramRun Brightmoss(const std::string& args) {
        // The caller's arguments go last, so a case such as "--frames" really ends the command
        // line and has no value after it.
        int code = RunProgram("--data-dir " + (dir_ / "data").string() + " " + args);
        return {code, Output()};
    }

    // The string ends without a space, so whatever a caller appends must begin with one.
    std::string SampleArgs() {
        return "--headless --assets " + (Source() / "tests" / "assets").string() +
               " --scene Sample";
    }
};

bool IsMarkerYellow(Color c) {
    // The upper bound on green rejects white and the lower one rejects red: (0.95, 0.78, 0.2)
    // passes, while (1, 1, 1) fails on green and blue.
    return c.r > 0.9f && c.g > 0.7f && c.g < 0.85f && c.b < 0.4f;
}

TEST_F(SampleSceneTest, WritesAScreenshotOfTheScene) {
    fs::path shot = dir_ / "out.png";
    ProgramRun run = Brightmoss(SampleArgs() + " --frames 120 --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto image = Image::Load(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
    EXPECT_TRUE(IsMarkerYellow(image->Pixel(540, 960))) << "the marker starts at the centre";
    Color ground = image->Pixel(540, 1710);
    EXPECT_GT(ground.g, ground.r) << "the green ground at the bottom";
}

TEST_F(SampleSceneTest, AScriptedDragMovesTheFollower) {
    fs::path shot = dir_ / "mid.png";
    // The drag runs from 0.2 to 0.8 s, which leaves 0.2 s before the picture at 1.0 for the marker
    // to arrive. The quit at 1.1 ends the run long before the 30 seconds allowed.
    fs::path script = Write("drag.jsonl",
                            "{\"at\":0.2,\"drag\":[[200,1200],[500,1250],[900,400]],"
                            "\"duration\":0.6}\n"
                            "{\"at\":1.0,\"screenshot\":\"" +
                                shot.string() +
                                "\"}\n"
                                "{\"at\":1.1,\"quit\":true}\n");
    ProgramRun run = Brightmoss(SampleArgs() + " --seconds 30 --script " + script.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto image = Image::Load(shot);
    ASSERT_TRUE(image);
    EXPECT_TRUE(IsMarkerYellow(image->Pixel(900, 400))) << "the marker followed the finger";
    // The start must be empty as well, or a second marker drawn at the finger would pass.
    EXPECT_FALSE(IsMarkerYellow(image->Pixel(540, 960)));
}

TEST_F(SampleSceneTest, BadSetUpsExitNonZeroWithOneClearLine) {
    fs::path badScript = Write("bad.jsonl", "{\"at\":0,\"tap\":[1,2]}\n{\"at\":1,\"tap\":[1]}\n");
    struct Case {
        std::string args;
        std::string message;
    };
    const Case cases[] = {
        {"--frobnicate", "unknown option --frobnicate"},
        {"--frames", "--frames needs a value"},
        {"--frames ten", "--frames needs a positive whole number"},
        {SampleArgs() + " --script " + (dir_ / "none.jsonl").string(), "script not found"},
        {SampleArgs() + " --script " + badScript.string(), "line 2: \"tap\" must be [x, y]"},
        {"--headless --assets " + (Source() / "tests" / "assets").string() + " --scene Nowhere",
         "unknown scene Nowhere"},
        {"--headless --assets " + (dir_ / "nothing").string(), "assets folder not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ProgramRun run = Brightmoss(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // Exactly one newline means the message stands alone, with no usage text or log lines
        // around it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST_F(SampleSceneTest, HelpListsTheOptions) {
    ProgramRun run = Brightmoss("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--headless", "--data-dir", "--assets", "--scene", "--frames",
                               "--seconds", "--script", "--screenshot", "--seed", "--lang"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace bm
