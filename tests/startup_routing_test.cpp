// The splash scene: the game data brought up once, multi-touch off, and a launch from each kind
// of notification routed to its page, or, for pages not built yet, refused in the log and sent
// to the home scene.
#include <gtest/gtest.h>

#include "data/game_record.h"
#include "engine/input/input.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"
#include "rewards/spin_reward_dialog.h"
#include "tests/game_scenes_fixture.h"

namespace bm {
namespace {

class StartupRoutingTest : public GameScenesFixture {
protected:
    void Launch(const std::string& notification) {
        StartAndroidSide(android::Mode::Desktop, notification);
        Input::SetMultiTouchEnabled(true);
        ASSERT_TRUE(World::Get().LoadSceneNow("Splash"));
        Step();
        EXPECT_FALSE(Input::multiTouchEnabled());
        EXPECT_TRUE(GameDataStartup::done());
        StepSeconds(1);
    }
    static std::string Scene() { return World::Get().activeSceneName(); }
};

TEST_F(StartupRoutingTest, EachLaunchEndsOnItsPageOrOnTheLoggedRefusalAndHome) {
    struct Case {
        const char* notification;
        const char* page;     // where the launch ends
        const char* refused;  // the page it would open, not built yet; null when none
        bool rewardHandled;
    };
    const Case cases[] = {
        {"", "HomeNew", nullptr, false},
        {"hint_video", "LevelList", nullptr, false},
        {"stickman", "LevelList", nullptr, false},
        {"super_bundle", "HomeNew", nullptr, false},
        {"challenge", "ChallengeList", nullptr, false},
        {"video_like:0", "HomeNew", nullptr, false},
        {"video_like:3", "LevelList", nullptr, false},
        {"reward:coin", "HomeNew", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notification);
        ClearLogs();
        Launch(c.notification);
        EXPECT_EQ(Scene(), c.page);
        // The stage home exists, so no launch falls back to the classic one.
        EXPECT_FALSE(Logged("home scene HomeNew does not exist yet"));
        EXPECT_EQ(Logged("scene not found: "), c.refused != nullptr);
        if (c.refused) {
            EXPECT_TRUE(Logged(std::string("scene not found: ") + c.refused));
        }
        // Only the challenge launch leaves the game in challenge mode.
        EXPECT_EQ(SceneNavigator::mIsChallenge, Scene() == "ChallengeList");
        EXPECT_EQ(Reg::Get().isFromRewardNotify, c.rewardHandled);
        EXPECT_FALSE(TransitionHelper::IsTransitionAnimating());
    }
    // The challenge entry was reported once, by the challenge launch. A marker sent the same
    // way shows the analytics lines are written where they are read.
    PlatformUtils::ReportEvent("routing_test", "marker", "");
    auto lines = JsonLines("analytics.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().value("category", ""), "routing_test");
    int entries = 0;
    for (auto& line : lines)
        if (line.value("category", "") == "ch_entry") {
            ++entries;
            EXPECT_EQ(line.value("action", ""), "notify");
        }
    EXPECT_EQ(entries, 1);
}

TEST_F(StartupRoutingTest, TheRewardLaunchIsShownOnceAndAPlainSplashAfterItGoesHome) {
    Launch("reward:spin");
    bool wheel = false;
    for (Dialog* d : Dialog::StackEntries())
        wheel = wheel || dynamic_cast<SpinRewardDialog*>(d) != nullptr;
    EXPECT_TRUE(wheel) << "the launch opens the lucky spin";
    EXPECT_FALSE(Logged("has no reward dialog to show"));
    ClearLogs();
    // A splash shown again in the same process no longer routes the handled launch.
    ASSERT_TRUE(World::Get().LoadSceneNow("Splash"));
    StepSeconds(1);
    EXPECT_EQ(Scene(), "HomeNew");
    EXPECT_FALSE(Logged("reward notification"));
}

TEST_F(StartupRoutingTest, TimeInUseIsReportedByAnObjectThatOutlivesTheScenes) {
    Launch("");
    // Far from the splash that made it, the time still counts.
    ASSERT_TRUE(World::Get().LoadSceneNow("LevelList"));
    StepSeconds(12);
    auto activity = [this] {
        std::vector<nlohmann::json> out;
        for (auto& call : CallsOf("sendRealTimeEvents"))
            if (call["args"][0] == "activity_time") out.push_back(call);
        return out;
    };
    ASSERT_TRUE(activity().empty());
    World::Get().SetApplicationPaused(true);
    auto reports = activity();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(std::stoi(reports[0]["args"][1].get<std::string>()), 12);
    EXPECT_EQ(reports[0]["args"][2], "");
    World::Get().SetApplicationPaused(false);
}

}  // namespace
}  // namespace bm
