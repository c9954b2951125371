// The daily coins of a bundle owner and of a weekly subscriber, through the built program from
// its splash: every page that hands them out opens its notice with the coins, the coins land in
// prefs.json with the day marked, and a second start on the same day hands out nothing.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/program_fixture.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

class DailyNoticesProgramTest : public ProgramFixture {
protected:
    fs::path Data() const { return dir_ / "D"; }

    // A returning player well past display level 20 with 300 coins, who owns what the switches say.
    void Seed(const nlohmann::json& switches) {
        fs::remove_all(Data());
        fs::create_directories(Data());
        nlohmann::json prefs = {{"version", 1},
                                {"floats", nlohmann::json::object()},
                                {"strings", nlohmann::json::object()},
                                {"ints",
                                 {{"us_launch_count", 3},
                                  {"is_first_play", 0},
                                  {"coins_volume", 300},
                                  {"new_max_passed_level", 30},
                                  {"new_current_level", 31}}}};
        std::ofstream(Data() / "prefs.json") << prefs.dump();
        std::ofstream(Data() / "android-side.json")
            << nlohmann::json{{"switches", switches}}.dump();
    }
    int Start(const std::string& args) {
        return RunProgram("--headless --frames 150 --data-dir " + Data().string() + " " + args);
    }
    nlohmann::json Ints() {
        std::ifstream in(Data() / "prefs.json");
        return nlohmann::json::parse(in, nullptr, false)["ints"];
    }
    int Int(const char* key) {
        nlohmann::json ints = Ints();
        return ints.contains(key) ? ints[key].get<int>() : 0;
    }
    bool Said(const std::string& fragment) const {
        return Output().find(fragment) != std::string::npos;
    }
};

TEST_F(DailyNoticesProgramTest, EveryOpenerPaysTheDayOnceWithTheDayMarked) {
    struct Case {
        const char* opener;
        nlohmann::json switches;
        const char* args;
        const char* notice;
        const char* dayKey;
    };
    const nlohmann::json bundle = {{"superior_bundle", true}};
    const nlohmann::json weekly = {{"weekly_subscription", true}};
    const nlohmann::json classic = {{"superior_bundle", true}, {"hide_stickman_stage", true}};
    const Case cases[] = {
        {"stage home, bundle", bundle, "", "DailyRewardCoinsDialog",
         "get_superior_bundle_coin_time"},
        {"stage home, weekly", weekly, "", "VIPDailyRewardDialog", "get_vip_reward_coin_time"},
        {"classic home, bundle", classic, "", "DailyRewardCoinsDialog",
         "get_superior_bundle_coin_time"},
        {"level list, bundle", bundle, "--notification stickman", "DailyRewardCoinsDialog",
         "get_superior_bundle_coin_time"},
        {"challenge list, bundle", bundle, "--notification challenge", "DailyRewardCoinsDialog",
         "get_superior_bundle_coin_time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        Seed(c.switches);
        long before = static_cast<long>(std::time(nullptr));
        ASSERT_EQ(Start(c.args), 0) << Output();
        EXPECT_TRUE(Said(std::string(c.notice) + " pays +500")) << Output();
        EXPECT_FALSE(Said("opened without its context")) << Output();
        EXPECT_EQ(Int("coins_volume"), 800);
        int marked = Int(c.dayKey);
        EXPECT_GE(marked, before);
        EXPECT_LE(marked, static_cast<long>(std::time(nullptr)));

        // The same day again: no notice, no coins, the mark kept as it was.
        ASSERT_EQ(Start(c.args), 0) << Output();
        EXPECT_FALSE(Said(" pays +")) << Output();
        EXPECT_EQ(Int("coins_volume"), 800);
        EXPECT_EQ(Int(c.dayKey), marked);
    }
}

TEST_F(DailyNoticesProgramTest, APlayerWhoOwnsNothingGetsNoDailyNotice) {
    for (const char* args : {"", "--notification stickman", "--notification challenge"}) {
        SCOPED_TRACE(args);
        Seed(nlohmann::json::object());
        ASSERT_EQ(Start(args), 0) << Output();
        EXPECT_FALSE(Said(" pays +")) << Output();
        EXPECT_EQ(Int("coins_volume"), 300);
        EXPECT_EQ(Int("get_superior_bundle_coin_time"), 0);
        EXPECT_EQ(Int("get_vip_reward_coin_time"), 0);
    }
}

}  // namespace
}  // namespace bm
