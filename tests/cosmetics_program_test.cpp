// The built program, headless: a level's brush button opens the cosmetics shop, where the sky
// theme is bought and chosen; what lands on disk is the lower balance and the theme, and the
// level behind the closed shop shows the sky.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "tests/program_fixture.h"

namespace bm {
namespace {

class CosmeticsProgramTest : public ProgramFixture {};

TEST_F(CosmeticsProgramTest, ASkyThemeBoughtFromTheLevelHudIsStoredWithTheLowerBalance) {
    std::filesystem::path data = dir_ / "D";
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.json")
        << R"({"version": 1, "ints": {"coins_volume": 5000, "is_first_time_play": 0},
               "floats": {}, "strings": {}})";
    // Level 16 greets with nothing; the brush button sits at the top right, the sky theme's
    // price button in the middle of the shop's theme row.
    std::filesystem::path shop = dir_ / "shop.png";
    std::filesystem::path level = dir_ / "level.png";
    std::filesystem::path script = Write("buy.jsonl", R"({"at":2.5,"tap":[990,280]}
{"at":3.5,"tap":[539,995]}
{"at":4.5,"screenshot":")" + shop.string() + R"("}
{"at":5.0,"key":"back"}
{"at":5.8,"screenshot":")" + level.string() + R"("}
{"at":6.0,"quit":true}
)");
    int code = RunProgram("--headless --android-side off --scene Level16 --data-dir " +
                          data.string() + " --script " + script.string());
    ASSERT_EQ(code, 0) << Output();
    EXPECT_TRUE(std::filesystem::exists(shop));
    std::ifstream in(data / "prefs.json");
    nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << Output();
    EXPECT_EQ(prefs["ints"]["coins_volume"], 3000);
    EXPECT_EQ(prefs["ints"]["current_skin_type"], 1);
    EXPECT_EQ(prefs["ints"]["paid_skin_typeSky"], 1);

    // The landing's top face (world (4.0, 0.02)) in the sky's ground colour, and an empty place
    // (world (-3, -2)) sky blue rather than the classic paper.
    auto shot = Image::Load(level);
    ASSERT_TRUE(shot) << Output();
    auto at = [&](float x, float y) {
        return shot->Pixel(static_cast<int>(x * shot->width / 1080),
                           static_cast<int>(y * shot->height / 1920));
    };
    Color ground = at(940, 958);
    EXPECT_NEAR(ground.r, 140 / 255.0f, 0.02f);
    EXPECT_NEAR(ground.g, 207 / 255.0f, 0.02f);
    EXPECT_NEAR(ground.b, 230 / 255.0f, 0.02f);
    Color empty = at(240, 1160);
    EXPECT_GT(empty.b, empty.r + 0.02f);
}

}  // namespace
}  // namespace bm
