// The built program from its splash: the home page's play button leads into the first playable
// level with its HUD drawn, and a launch from each kind of notification ends on its page or,
// for pages not built yet, on the logged refusal and the home scene.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/testing/shipped_levels.h"
#include "engine/render/image.h"

#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class GameFlowE2eTest : public ProgramFixture {
protected:
    int Run(const std::string& args) {
        SeedLaunchedBefore(dir_ / "D");
        return RunProgram("--headless --data-dir " + (dir_ / "D").string() + " " + args);
    }
    bool Said(const std::string& fragment) { return Output().find(fragment) != std::string::npos; }
    fs::path Script(const std::string& lines) { return Write("script.jsonl", lines); }
};

bool Near(Color c, int r, int g, int b) {
    auto close = [](float v, int want) {
        return std::abs(v * 255 - static_cast<float>(want)) < 12;
    };
    return close(c.r, r) && close(c.g, g) && close(c.b, b);
}

TEST_F(GameFlowE2eTest, ThePlayButtonLeadsIntoTheFirstPlayableLevelWithItsHud) {
    // The play button, then the lines reminder's button once the level is in; by frame 480 the
    // pass-rate banner has gone and the goal star, which waits for play to run, has popped in.
    fs::path script = Script(R"({"at": 0.5, "tap": [540, 1100]}
{"at": 3.0, "tap": [540, 1190]}
)");
    fs::path shot = dir_ / "out.png";
    ASSERT_EQ(Run("--frames 480 --script " + script.string() + " --screenshot " + shot.string()), 0)
        << Output();
    EXPECT_FALSE(Said("home scene HomeNew does not exist yet")) << Output();
    EXPECT_FALSE(Said("scene not found")) << Output();
    EXPECT_FALSE(Said("template refused")) << Output();
    auto image = Image::Load(shot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1080);
    // The bar across the top, its pause button on the left, the lines limit in the middle.
    EXPECT_TRUE(Near(image->Pixel(540, 30), 0x2F, 0x3E, 0x46));
    EXPECT_TRUE(Near(image->Pixel(90, 100), 0xFF, 0x8A, 0x3D));
    EXPECT_TRUE(Near(image->Pixel(600, 140), 0x55, 0x63, 0x6B));
    // The level's goal on its ledge (Level1's target at world (4.7, -2.6)), a little above its
    // centre, which its bob lifts by up to 16 pixels.
    EXPECT_TRUE(Near(image->Pixel(1010, 1210), 0xFF, 0xC9, 0x4A));
}

TEST_F(GameFlowE2eTest, ATourOfThePagesFindsEveryDialogAndSceneItOpens) {
    // Home, a level with its greeting, its pause dialog, the level list by the pause dialog's
    // button, the chapter list by the list's back button, and home again by the back key.
    struct Stop {
        const char* shot;
        int x, y, r, g, b;  // a pixel that only this page shows there
    };
    // The chapter list: two cells a row, the coming-soon cell after the shipped chapters (the
    // tutorial has no cell). Once the chapters fill more than the screen that cell is below it,
    // and the second chapter's locked card stands for the page.
    constexpr int listed = kShippedChapters - 1;
    const int soonX = listed % 2 ? 800 : 281, soonY = 900 + 858 * (listed / 2);
    const Stop chapters = soonY < 1860 ? Stop{"chapters.png", soonX, soonY, 201, 194, 174}
                                       : Stop{"chapters.png", 960, 1000, 72, 85, 92};
    const Stop stops[] = {
        {"level.png", 540, 30, 0x2F, 0x3E, 0x46},  // the level's top bar
        {"pause.png", 540, 445, 255, 154, 46},     // the pause dialog's header
        {"list.png", 540, 440, 230, 221, 196},     // the level list's chapter header
        chapters,
        {"home.png", 540, 1100, 111, 191, 115},  // the home page's play button
    };
    auto shot = [this](const char* at, const char* name) {
        return std::string(R"({"at": )") + at + R"(, "screenshot": ")" + (dir_ / name).string() +
               "\"}\n";
    };
    fs::path script =
        Script(std::string(R"({"at": 0.5, "tap": [540, 1100]})") + "\n" +
               R"({"at": 3.0, "tap": [540, 1190]})" + "\n" + shot("7.2", "level.png") +
               R"({"at": 7.5, "tap": [90, 100]})" + "\n" + shot("8.5", "pause.png") +
               R"({"at": 9.0, "tap": [540, 940]})" + "\n" + shot("11.0", "list.png") +
               R"({"at": 11.2, "tap": [100, 100]})" + "\n" + shot("13.0", "chapters.png") +
               R"({"at": 13.2, "key": "back"})" + "\n" + shot("15.0", "home.png"));
    ASSERT_EQ(Run("--seconds 15.5 --script " + script.string()), 0) << Output();
    for (const char* missing : {"Dialogs/", "scene not found", "template refused"})
        EXPECT_FALSE(Said(missing)) << missing << " in:\n" << Output();
    for (const Stop& stop : stops) {
        auto image = Image::Load(dir_ / stop.shot);
        ASSERT_TRUE(image) << stop.shot;
        EXPECT_TRUE(Near(image->Pixel(stop.x, stop.y), stop.r, stop.g, stop.b))
            << stop.shot << " does not show its page";
    }
}

TEST_F(GameFlowE2eTest, ANotificationLaunchEndsOnItsPageOrTheLoggedRefusalAndHome) {
    struct Case {
        const char* tag;
        const char* refused;
        bool home;  // false: the level list or the challenge list
    };
    for (Case c : {Case{"hint_video", nullptr, false}, Case{"stickman", nullptr, false},
                   Case{"super_bundle", nullptr, true}, Case{"challenge", nullptr, false},
                   Case{"video_like:3", nullptr, false}, Case{"video_like:0", nullptr, true},
                   Case{"reward:coin", nullptr, true}}) {
        SCOPED_TRACE(c.tag);
        fs::remove_all(dir_ / "D");
        fs::path shot = dir_ / "home.png";
        ASSERT_EQ(Run(std::string("--frames 60 --notification ") + c.tag + " --screenshot " +
                      shot.string()),
                  0)
            << Output();
        EXPECT_EQ(Said("scene not found: "), c.refused != nullptr) << Output();
        if (c.refused) {
            EXPECT_TRUE(Said(std::string("scene not found: ") + c.refused + "; staying on Splash"))
                << Output();
        }
        // The home page's play button, or the list's header bar; a reward launch shows its notice
        // over home instead.
        auto image = Image::Load(shot);
        ASSERT_TRUE(image);
        if (std::string(c.tag).rfind("reward:", 0) == 0) {
            EXPECT_FALSE(Said("has no reward dialog to show")) << Output();
            EXPECT_FALSE(Near(image->Pixel(540, 1100), 0x6F, 0xBF, 0x73))
                << "covered by the notice";
        } else if (c.home) {
            EXPECT_TRUE(Near(image->Pixel(540, 1100), 0x6F, 0xBF, 0x73));
        } else {
            EXPECT_TRUE(Near(image->Pixel(540, 15), 0x2F, 0x3E, 0x46));
        }
    }
}

}  // namespace
}  // namespace bm
