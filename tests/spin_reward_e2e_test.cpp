// The built program: a first win of the level at display number 5, whose gift is the free guide
// spin; the script taps the reward button, the wheel turns and pays, and the balance on disk is
// the start coins, the level coins and the prize.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/program_fixture.h"

namespace bm {
namespace {

class SpinRewardE2eTest : public ProgramFixture {};

TEST_F(SpinRewardE2eTest, AWinWhoseGiftIsASpinPaysThePrizeOnDisk) {
    std::filesystem::path shot = dir_ / "wheel.png";
    // Level 5's own solution, from its hint path (world units to reference pixels).
    std::filesystem::path script = Write(
        "script.jsonl",
        R"({"at": 2.5, "drag": [[330, 728], [437, 789], [543, 851], [650, 912]], "duration": 0.6}
{"at": 8.5, "tap": [540, 1190]}
{"at": 16.0, "screenshot": ")" +
            shot.string() + R"("}
{"at": 17.0, "quit": true}
)");
    std::filesystem::path data = dir_ / "D";
    ASSERT_EQ(RunProgram("--headless --data-dir " + data.string() +
                         " --scene Level5 --seed 3 --script " + script.string()),
              0)
        << Output();
    EXPECT_NE(Output().find("Analytics.SE: winpage,show,"), std::string::npos) << Output();
    nlohmann::json prefs = nlohmann::json::parse(std::ifstream(data / "prefs.json"));
    const auto& ints = prefs["ints"];
    // 50 to start with, 24 for a first three-star pass, 200 from the guide spin.
    EXPECT_EQ(ints.value("coins_volume", -1), 50 + 24 + 200) << prefs.dump();
    EXPECT_EQ(ints.value("is_free_spin_reward_used", 0), 1);
    EXPECT_FALSE(prefs["strings"].contains("pending_spin_prize")) << "paid, nothing left owing";
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
}  // namespace bm
