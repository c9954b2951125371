// Remote values: defaults for a missing group or a bad configuration, 0 for a missing member.
#include "data/config_controller.h"

#include <gtest/gtest.h>

#include "data/testing/data_fixture.h"

namespace bm {
namespace {

// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class ConfigControllerTest : public DataFixture {};

// One row per remote value. The getters are held as plain function pointers, so a row can also
// hold a lambda as long as it captures nothing.
struct Getter {
    const char* name;
    int (*read)();
    int defaultValue;
};

// Lets a getter that returns bool share the int table: true is compared as 1 and false as 0.
int Flag(bool (*f)()) {
    return f() ? 1 : 0;
}

// The dot in a name matters: the missing-member test takes a name with a dot as a member of a
// group and a name without one as a top-level value. A new row must follow the same pattern, or
// that test expects the wrong number.
const Getter kIntGetters[] = {
    {"community.freeWatchLevel", ConfigController::GetFreeWatchCommunityLevel, 20},
    {"continue_page.interval", ConfigController::GetContinuePageShowInterval, 1},
    {"continue_page.enable", ConfigController::IsContinuePageEnable, 1},
    {"continue_page.beginLevel", ConfigController::GetContinuePageBeginLevel, 20},
    {"continue_page.style", ConfigController::GetContinuePageStyle, 0},
    {"interstial.test_mode", ConfigController::GetInterstialTestMode, 0},
    {"interstial.test_multiple", ConfigController::GetInterstialTestMultipleTimes, 2},
    {"interstial.interval", ConfigController::GetInterstialInterval, 60},
    {"interstial.rewardAdNum", ConfigController::GetRewardedViewNumForInterstialAd, 3},
    {"interstial.level_times", ConfigController::GetInterstialLevelTimes, 1},
    {"interstial.challenge_retry_times", ConfigController::GetChallengeInterstialLevelTimes, 10},
    {"interstial.isRetryShowAd", [] { return Flag(ConfigController::IsRetryShowInterstialAd); }, 0},
    {"interstial.retryShowAdChapter", ConfigController::GetChapterOnRetryShowInterstialAd, 3},
    {"ink.init", ConfigController::GetInitInkVolume, 5000},
    {"ink.supply", ConfigController::GetInkVolumeLeftForSupply, 2500},
    {"float_hint.style", ConfigController::GetFloatHintTestStyle, 1},
    {"verify_iap", ConfigController::GetVerifyIAPEnabled, 0},
    {"level_test", ConfigController::GetLevelTestMode, 0},
    {"stickman_level_new", ConfigController::IsStickmanLevelTest, 0},
    {"winpage.reward_free", [] { return Flag(ConfigController::IsRewardBtnFreeEnable); }, 0},
    {"disable_vip", [] { return Flag(ConfigController::IsVIPFuncHide); }, 0},
    {"disableLoadAdWhenRetry", [] { return ConfigController::IsDisableLoadAdWhenRetry(0) ? 1 : 0; },
     0},
};

// Texts such as [1, 2] and null are valid JSON but not objects, so they must end in the same
// defaults as text that does not parse.
TEST_F(ConfigControllerTest, NoOrBadConfigurationGivesEveryDefault) {
    for (const char* text : {"", "{not json", "[1, 2]", "null"}) {
        SCOPED_TRACE(text);
        SetRemoteConfig(text);
        // Clearing inside the loop makes each text produce its own log line; a line left by the
        // previous text would otherwise satisfy the check below.
        ClearLogs();
        for (const auto& g : kIntGetters) EXPECT_EQ(g.read(), g.defaultValue) << g.name;
        EXPECT_TRUE(Logged("remote configuration"));
        // An unusable configuration gives no group at all, which a caller can tell apart from a
        // group that is present but empty.
        EXPECT_EQ(ConfigController::GetTrigger("interstial"), std::nullopt);
    }
    // Without an Android side there is no text at all.
    StartAndroidSide(android::Mode::Off);
    for (const auto& g : kIntGetters) EXPECT_EQ(g.read(), g.defaultValue) << g.name;
}

TEST_F(ConfigControllerTest, APresentGroupWithAMissingMemberReadsZero) {
    SetRemoteConfig(R"({"interstial": {}, "continue_page": {}, "community": {}, "ink": {},
                        "float_hint": {}, "winpage": {}})");
    for (const auto& g : kIntGetters) {
        std::string name = g.name;
        bool grouped = name.find('.') != std::string::npos;
        EXPECT_EQ(g.read(), grouped ? 0 : g.defaultValue) << name;
    }
}

// Covers the conversions: 90.7 is cut to 90 and not rounded to 91, a number 1 reads as true, and
// the string "1" reads as the int 1.
TEST_F(ConfigControllerTest, PresentValuesAreReadAsIntsOrFloats) {
    SetRemoteConfig(R"({"interstial": {"interval": 90.7, "isRetryShowAd": 1}, "ink": {"init": 800},
                        "disable_vip": 1, "stickman_level_new": 1, "verify_iap": "1"})");
    EXPECT_EQ(ConfigController::GetInterstialInterval(), 90);
    EXPECT_TRUE(ConfigController::IsRetryShowInterstialAd());
    EXPECT_EQ(ConfigController::GetInitInkVolume(), 800);
    EXPECT_TRUE(ConfigController::IsVIPFuncHide());
    EXPECT_EQ(ConfigController::IsStickmanLevelTest(), 1);
    EXPECT_EQ(ConfigController::GetVerifyIAPEnabled(), 1);
    // The interstial group is present without rewardAdNum, so this is 0 and not 3. The next check
    // has no community group and therefore gets its default of 20.
    EXPECT_EQ(ConfigController::GetRewardedViewNumForInterstialAd(), 0);
    EXPECT_EQ(ConfigController::GetFreeWatchCommunityLevel(), 20);
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(ConfigController::GetTrigger("ink"));
    EXPECT_EQ((*ConfigController::GetTrigger("ink"))["init"], 800);
}

// Unlike the int values, a missing member gives ones here, not zeros. One element, 2.5, replaces
// just the first factor, and the fifth of five elements is ignored.
TEST_F(ConfigControllerTest, MultipleReplacesOnlyTheElementsItHas) {
    using Four = std::array<float, 4>;
    struct Case {
        const char* config;
        Four expected;
    } cases[] = {
        {R"({})", {1, 1, 1, 1}},
        {R"({"interstial": {}})", {1, 1, 1, 1}},
        {R"({"interstial": {"multiple": [2.5]}})", {2.5f, 1, 1, 1}},
        {R"({"interstial": {"multiple": [2, 3, 4, 5, 6]}})", {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.config);
        SetRemoteConfig(c.config);
        EXPECT_EQ(ConfigController::GetInterstialTimesMultiple(), c.expected);
    }
}

// Every parameter falls back by itself: with max_multiple alone the middle value goes from 1.5 to
// 3, while 500 and 1.1 stay although their members are missing from a present group.
TEST_F(ConfigControllerTest, WinPageParametersAreReplacedOneByOne) {
    using Three = std::array<float, 3>;
    SetRemoteConfig(R"({})");
    EXPECT_EQ(ConfigController::GetWinPageRewardParam(), (Three{500, 1.5f, 1.1f}));
    SetRemoteConfig(R"({"winpage": {"max_multiple": 3}})");
    EXPECT_EQ(ConfigController::GetWinPageRewardParam(), (Three{500, 3, 1.1f}));
}

TEST_F(ConfigControllerTest, TheSameTextIsParsedAndLoggedOnce) {
    SetRemoteConfig("{broken");
    ClearLogs();
    // Five reads of the same broken text may log a single line, so a failed parse has to be
    // remembered just as a good one is.
    for (int i = 0; i < 5; ++i) ConfigController::GetInterstialInterval();
    int lines = 0;
    for (const auto& line : logs())
        if (line.find("remote configuration") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    // A new text is read at once.
    SetRemoteConfig(R"({"interstial": {"interval": 5}})");
    // Getting 5 and not the default of 60 shows that the remembered failure belongs to the old
    // text and does not outlive it.
    EXPECT_EQ(ConfigController::GetInterstialInterval(), 5);
}

}  // namespace
}  // namespace bm
