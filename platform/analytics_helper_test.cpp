// The level milestone: social-network and Firebase events sent once per installation when a won
// level's display number first reaches the remote thresholds.
#include "platform/analytics_helper.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/player_prefs.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

class AnalyticsHelperTest : public GameFixture {
protected:
    // The desktop side with this remote configuration.
    void Remote(const nlohmann::json& values) {
        StartAndroidSide(android::Mode::Desktop);
        std::ofstream(DataDir() / "remote_config.json") << values.dump();
    }
    std::vector<std::string> AppEvents() {
        std::vector<std::string> out;
        for (auto& c : CallsOf("logEvent")) out.push_back(c["args"][0]);
        return out;
    }
    std::vector<std::pair<std::string, std::string>> NamedEvents() {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& c : CallsOf("sendEvent")) out.emplace_back(c["args"][0], c["args"][1]);
        return out;
    }
};

const nlohmann::json kAllOn = {
    {"evt_fb_lfx_on", true}, {"evt_fb_lfy_on", true}, {"evt_fb_lfz_on", true},
    {"evt_fb_lfx", 40},      {"evt_fb_lfy", 70},      {"evt_fb_lfz", 100},
    {"evt_aw_lfx", 40},      {"evt_aw_lfy", 70},      {"evt_aw_lfz", 100}};

TEST_F(AnalyticsHelperTest, AFirstWinAtALevelPastEveryTierSendsEachTierOnce) {
    Remote(kAllOn);
    AnalyticsHelper::LogLevelFinishByRemoteConfig(120, R"({"ink_used":3})");
    EXPECT_EQ(AppEvents(), (std::vector<std::string>{"fb_mobile_tutorial_completion",
                                                     "fb_mobile_achievement_unlocked",
                                                     "fb_mobile_content_view"}));
    using Named = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(NamedEvents(), (Named{{"level_finish_40", R"({"ink_used":3})"},
                                    {"level_finish_70", R"({"ink_used":3})"},
                                    {"level_finish_100", R"({"ink_used":3})"}}));
    for (const char* key :
         {"fb_lf_40", "fb_lf_70", "fb_lf_100", "adw_lf_40", "adw_lf_70", "adw_lf_100"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 1) << key;

    AnalyticsHelper::LogLevelFinishByRemoteConfig(121, "{}");
    EXPECT_EQ(AppEvents().size(), 3u);
    EXPECT_EQ(NamedEvents().size(), 3u);
}

TEST_F(AnalyticsHelperTest, TiersSharingAThresholdShareOneFlagAndLowLevelsSendNothing) {
    nlohmann::json remote = kAllOn;
    remote["evt_fb_lfy"] = 40;
    Remote(remote);
    AnalyticsHelper::LogLevelFinishByRemoteConfig(39, "{}");
    EXPECT_TRUE(AppEvents().empty());
    EXPECT_TRUE(NamedEvents().empty());
    AnalyticsHelper::LogLevelFinishByRemoteConfig(45, "{}");
    EXPECT_EQ(AppEvents(), (std::vector<std::string>{"fb_mobile_tutorial_completion"}));
    ASSERT_EQ(NamedEvents().size(), 1u);
    EXPECT_EQ(NamedEvents()[0].first, "level_finish_40");
}

TEST_F(AnalyticsHelperTest, WithoutTheAndroidSideOnlyTheFirebaseFlagsAreStored) {
    AnalyticsHelper::LogLevelFinishByRemoteConfig(75, "{}");
    EXPECT_FALSE(PlayerPrefs::HasKey("fb_lf_40")) << "switches read false off the device";
    EXPECT_EQ(PlayerPrefs::GetInt("adw_lf_40", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("adw_lf_70", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("adw_lf_100"));
}

}  // namespace
}  // namespace bm
