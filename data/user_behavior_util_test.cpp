// Button presses reported as user behaviour.
#include "data/user_behavior_util.h"

#include <gtest/gtest.h>

#include "data/testing/pacing_fixture.h"
#include "framework/reg.h"

namespace bm {
namespace {

class UserBehaviorUtilTest : public PacingFixture {};

TEST_F(UserBehaviorUtilTest, PressesAreSentInOrderOnlyWhileRecording) {
    StartAndroidSide(android::Mode::Desktop);
    // Order 17 is the twelfth level after the tutorial. Its chapter lists real ids from 1, so its
    // real id is 12 as well, and the expected name is L012_012.
    GameRecord::SetCurrentLevel(kTutorial + 12);
    UserBehaviorUtil::TrackUserBehavior("win", "next", true);
    EXPECT_TRUE(CallsOf("sendEvent").empty()) << "recording is off";

    Reg::Get().isRecordUserBehavior = true;
    UserBehaviorUtil::TrackUserBehavior("win", "next", true);
    UserBehaviorUtil::TrackUserBehavior("home", "play", false);
    // The explicit std::string matters: a bare literal would convert to bool first and choose the
    // other overload.
    UserBehaviorUtil::TrackUserBehavior("level", "hint", std::string("custom"));
    auto calls = CallsOf("sendEvent");
    // Three, not four: the press made while recording was off is dropped, not sent later.
    ASSERT_EQ(calls.size(), 3u);
    for (const auto& call : calls) EXPECT_EQ(call["args"][0], "user_behavior");
    EXPECT_EQ(calls[0]["args"][1], R"({"page":"win","click_name":"next","level_info":"L012_012"})");
    EXPECT_EQ(calls[1]["args"][1], R"({"page":"home","click_name":"play"})");
    EXPECT_EQ(calls[2]["args"][1], R"({"page":"level","click_name":"hint","level_info":"custom"})");
}

}  // namespace
}  // namespace bm
