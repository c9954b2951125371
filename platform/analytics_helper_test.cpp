// The milestones: social-network and Firebase events sent once per installation when a won
// level's display number, or a counter of videos or home starts, first reaches a remote threshold.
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
        // May be called again within a test: the configuration is replaced, while the preferences
        // and the calls recorded so far carry on.
        StartAndroidSide(android::Mode::Desktop);
        std::ofstream(DataDir() / "remote_config.json") << values.dump();
    }
    std::vector<std::string> AppEvents() {
        std::vector<std::string> out;
        // The first argument of a logEvent call is the event name.
        for (auto& c : CallsOf("logEvent")) out.push_back(c["args"][0]);
        return out;
    }
    std::vector<std::pair<std::string, std::string>> NamedEvents() {
        std::vector<std::pair<std::string, std::string>> out;
        // Name and parameter text; the text is empty for events sent without parameters.
        for (auto& c : CallsOf("sendEvent")) out.emplace_back(c["args"][0], c["args"][1]);
        return out;
    }
};

// All three social switches on, and the same thresholds 40, 70 and 100 on both sides.
const nlohmann::json kAllOn = {
    {"evt_fb_lfx_on", true}, {"evt_fb_lfy_on", true}, {"evt_fb_lfz_on", true},
    {"evt_fb_lfx", 40},      {"evt_fb_lfy", 70},      {"evt_fb_lfz", 100},
    {"evt_aw_lfx", 40},      {"evt_aw_lfy", 70},      {"evt_aw_lfz", 100}};

TEST_F(AnalyticsHelperTest, AFirstWinAtALevelPastEveryTierSendsEachTierOnce) {
    Remote(kAllOn);
    // 120 is above all three thresholds, so one win sends three events on each side, in tier
    // order.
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

    // A second win past the tiers adds nothing, because all six flags are set.
    AnalyticsHelper::LogLevelFinishByRemoteConfig(121, "{}");
    EXPECT_EQ(AppEvents().size(), 3u);
    EXPECT_EQ(NamedEvents().size(), 3u);
}

TEST_F(AnalyticsHelperTest, TiersSharingAThresholdShareOneFlagAndLowLevelsSendNothing) {
    nlohmann::json remote = kAllOn;
    // The first two social tiers now both use the key fb_lf_40, while the Firebase tiers keep 40,
    // 70 and 100.
    remote["evt_fb_lfy"] = 40;
    Remote(remote);
    // 39 is one below the lowest threshold.
    AnalyticsHelper::LogLevelFinishByRemoteConfig(39, "{}");
    EXPECT_TRUE(AppEvents().empty());
    EXPECT_TRUE(NamedEvents().empty());
    // The first tier sends and sets fb_lf_40; the second then finds that flag and is skipped
    // although 45 passes its threshold too.
    AnalyticsHelper::LogLevelFinishByRemoteConfig(45, "{}");
    EXPECT_EQ(AppEvents(), (std::vector<std::string>{"fb_mobile_tutorial_completion"}));
    ASSERT_EQ(NamedEvents().size(), 1u);
    EXPECT_EQ(NamedEvents()[0].first, "level_finish_40");
}

// Without Remote the default thresholds apply: 75 passes the Firebase tiers at 40 and 70 but not
// the one at 100. The flag is stored even though there is no Android side to receive the event.
TEST_F(AnalyticsHelperTest, WithoutTheAndroidSideOnlyTheFirebaseFlagsAreStored) {
    AnalyticsHelper::LogLevelFinishByRemoteConfig(75, "{}");
    EXPECT_FALSE(PlayerPrefs::HasKey("fb_lf_40")) << "switches read false off the device";
    EXPECT_EQ(PlayerPrefs::GetInt("adw_lf_40", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("adw_lf_70", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("adw_lf_100"));
}

TEST_F(AnalyticsHelperTest, TheSeventhHomeStartSendsBothSidesAndThenTheCounterStops) {
    Remote({{"evt_fb_hsi_on", true}});  // thresholds: the defaults
    // Six starts stay one below the default threshold of 7, so they only move the counter.
    for (int start = 1; start <= 6; ++start) AnalyticsHelper::LogHomeStart();
    EXPECT_TRUE(AppEvents().empty());
    EXPECT_TRUE(NamedEvents().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("home_start_count", 0), 6);

    AnalyticsHelper::LogHomeStart();
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"fb_mobile_rate"});
    using Named = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(NamedEvents(), (Named{{"home_start_7", ""}}));
    EXPECT_EQ(PlayerPrefs::GetInt("fb_home_start_7", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("aw_home_start_7", 0), 1);
    // Sent without parameters.
    auto lines = JsonLines("analytics.jsonl");
    ASSERT_FALSE(lines.empty());
    // The whole line is compared, so an added parameter field would fail the test.
    EXPECT_EQ(lines.back(), (nlohmann::json{{"kind", "named"}, {"name", "home_start_7"}}));

    // Both flags are set by now, so the eighth start returns before the counter is raised and it
    // stays at 7.
    AnalyticsHelper::LogHomeStart();
    EXPECT_EQ(AppEvents().size(), 1u);
    EXPECT_EQ(NamedEvents().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("home_start_count", 0), 7);
}

TEST_F(AnalyticsHelperTest, ASwitchedOffSideWaitsAndKeepsTheCounterGoing) {
    Remote(nlohmann::json::object());  // every switch off, default thresholds
    // Firebase sends at the seventh video. The eighth is still counted, because the social flag is
    // missing.
    for (int video = 1; video <= 8; ++video) AnalyticsHelper::LogDoubleVideoAd();
    EXPECT_TRUE(AppEvents().empty());
    using Named = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(NamedEvents(), (Named{{"finish_video_7", ""}}));
    EXPECT_EQ(PlayerPrefs::GetInt("wp_video_ad_count", 0), 8);

    // The switch turns on later: the next count sends, since the test is "at least".
    Remote({{"evt_fb_fvi_on", true}});
    // The ninth video raises the counter to 9, which is at least 7, so the social event goes out
    // late. Its flag still carries the threshold 7, not the count.
    AnalyticsHelper::LogDoubleVideoAd();
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"fb_mobile_search"});
    EXPECT_EQ(PlayerPrefs::GetInt("fb_wp_ad_7", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("wp_video_ad_count", 0), 9);
}

TEST_F(AnalyticsHelperTest, AThresholdChangedRemotelyOpensANewMilestone) {
    Remote({{"evt_fb_cvi_on", true}});
    // Four is the default threshold of both sides here, so the fourth video sends both events and
    // stops the counter at 4.
    for (int video = 1; video <= 4; ++video) AnalyticsHelper::LogFreeHintAd();
    EXPECT_EQ(AppEvents(), std::vector<std::string>{"fb_mobile_spent_credits"});
    ASSERT_EQ(NamedEvents().size(), 1u);
    EXPECT_EQ(NamedEvents()[0].first, "hint_video_4");

    // The Firebase key becomes aw_hint_ad_6, which has no flag, so counting resumes from 4. The
    // next video makes 5 and sends nothing; the one after makes 6 and sends.
    Remote({{"evt_fb_cvi_on", true}, {"evt_aw_cvi", 6}});
    AnalyticsHelper::LogFreeHintAd();
    EXPECT_EQ(NamedEvents().size(), 1u);
    AnalyticsHelper::LogFreeHintAd();
    ASSERT_EQ(NamedEvents().size(), 2u);
    EXPECT_EQ(NamedEvents()[1].first, "hint_video_6");
    EXPECT_EQ(PlayerPrefs::GetInt("aw_hint_ad_6", 0), 1);
    // The social threshold did not change, so its flag from the fourth video still holds and no
    // second event follows.
    EXPECT_EQ(AppEvents().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("hint_video_ad_count", 0), 6);
}

// The social switch reads false here, so only the Firebase side can finish. The open social side
// keeps the counter running past 7.
TEST_F(AnalyticsHelperTest,
       WithoutTheAndroidSideACountedMilestoneStillCountsAndStoresItsFirebaseFlag) {
    for (int start = 1; start <= 7; ++start) AnalyticsHelper::LogHomeStart();
    EXPECT_EQ(PlayerPrefs::GetInt("aw_home_start_7", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("fb_home_start_7"));
    AnalyticsHelper::LogHomeStart();
    EXPECT_EQ(PlayerPrefs::GetInt("home_start_count", 0), 8) << "the social side is still open";
}

}  // namespace
}  // namespace bm
