// Rewarded videos from the Android side's messages to the bus events the screens listen to.
#include "platform/video_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

using nlohmann::json;

// Lets a test play the Android side: it sends messages by view id, steps the engine so that they
// are delivered, and compares the recorded bus events with the expected ones.
class VideoControllerTest : public GameFixture {
protected:
    // The counter is static and the tests' counters refer to their own local variables, so it is
    // emptied before another test could call it.
    void TearDown() override {
        VideoController::SetRewardCounter({});
        GameFixture::TearDown();
    }
    // A scripted Android side, and the bridge object its messages are sent to.
    AndroidAdBridge* Bridge(const json& answers = json::array()) {
        StartScript(json{{"answers", answers}}.dump());
        return NewBridge();
    }
    // The object's name is the address that Send uses, so it has to stay "AndroidAdBridge".
    AndroidAdBridge* NewBridge() {
        return GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    }
    // The message takes effect at a later Step, not during this call.
    void Send(const char* method, const std::string& viewId) {
        android::AndroidSide::SendMessage("AndroidAdBridge", method, viewId);
    }
    // Every bus dispatch, as "name" or "name(text)".
    std::vector<std::string> events;
    // An empty text payload still gets its brackets, so a rewarded event reads
    // "doubleVideoRewarded()" while one without text is the bare name. The sink holds this test
    // object until the base teardown removes it.
    void Trace() {
        AppEventDispatcher::SetTraceSink(
            [this](const std::string& name, const std::string&, const json& payload) {
                events.push_back(payload.is_string() ? name + "(" + payload.get<std::string>() + ")"
                                                     : name);
            });
    }
    // One scripted reply: what the named method of the ad layer class returns when the game calls
    // it.
    static json Answer(const char* method, json answer) {
        return {{"class", "KorvelAdBridge"}, {"method", method}, {"answer", answer}};
    }
};

// Checks three things for each placement: its position in the list, its view id, and the four
// events that its messages raise. A new placement needs a row here at the same position as in
// All().
TEST_F(VideoControllerTest, EveryPlacementRaisesItsOwnEventsForItsViewId) {
    struct Case {
        AppHintRewardAd& (*placement)();
        int viewId;
        const char* prefix;
    };
    // The view ids are shared with the Android side, the prefixes with every listening screen.
    const Case cases[] = {
        {&AppHintRewardAd::LoginReward, 27, "login"},
        {&AppHintRewardAd::Double, 7, "double"},
        {&AppHintRewardAd::GetInk, 3, "getInk"},
        {&AppHintRewardAd::GiftInk, 4, "gift"},
        {&AppHintRewardAd::Hint, 5, "hint"},
        {&AppHintRewardAd::SupplyInk, 6, "supplyInk"},
        {&AppHintRewardAd::ChallengeMode, 8, "challenge"},
        {&AppHintRewardAd::InkBottlesShop, 21, "inkBottlesShop"},
        {&AppHintRewardAd::LuckySpin, 10, "luckySpin"},
        {&AppHintRewardAd::ChapterReward, 11, "chapterReward"},
        {&AppHintRewardAd::Hint3Fail, 12, "hint3fail"},
        {&AppHintRewardAd::ChallengeContinue, 13, "challengeContinue"},
        {&AppHintRewardAd::ChallengeContinue2, 19, "challengeContinue2"},
        {&AppHintRewardAd::ChallengeReward, 16, "challengeReward"},
        {&AppHintRewardAd::PlayingFreeCoins, 14, "playingFreeCoins"},
        {&AppHintRewardAd::WatchCommunity, 17, "watchCommunity"},
        {&AppHintRewardAd::NoAds, 20, "NoAds"},
        {&AppHintRewardAd::FloatLuckySpin, 22, "FLS"},
        {&AppHintRewardAd::FreeCoins, 23, "FC"},
        {&AppHintRewardAd::FloatHint, 24, "FH"},
        {&AppHintRewardAd::Boost, 29, "Boost"},
        {&AppHintRewardAd::FloatPig, 28, "FP"},
        {&AppHintRewardAd::TopHint, 30, "TH"},
        {&AppHintRewardAd::ScratchCard, 31, "SC"},
        {&AppHintRewardAd::SkipLevel, 32, "SKL"},
    };
    // Stops the test on a difference in length, since the loop below indexes both lists with the
    // same counter.
    ASSERT_EQ(AppHintRewardAd::All().size(), std::size(cases));
    // The false answer keeps a closed video from loading the next one, so the four messages sent
    // are the only source of events.
    Bridge(json::array({Answer("isLoadAdOnVideoClose", false)}));
    Trace();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(AppHintRewardAd::All()[i], &c.placement()) << "loops follow this order";
        EXPECT_EQ(c.placement().ViewId(), c.viewId);
        events.clear();
        std::string id = std::to_string(c.viewId);
        // All four go out before a single Step, so this also checks that the messages are
        // delivered in the order they were sent.
        for (const char* method : {"OnAdLoaded", "OnAdClicked", "OnAdRewarded", "OnAdClosed"})
            Send(method, id);
        Step();
        std::string p = c.prefix;
        EXPECT_EQ(events, (std::vector<std::string>{p + "VideoLoaded", p + "VideoClicked",
                                                    p + "VideoRewarded()", p + "VideoClosed"}));
    }
}

// Reward and close are separate messages. Top hint (30) gets both and is counted once; double (7)
// only closes, so its event is raised and the count stays at 1.
TEST_F(VideoControllerTest, ARewardedVideoIsCountedAndAClosedOneAloneRaisesOnlyClosed) {
    Bridge(json::array({Answer("isLoadAdOnVideoClose", false)}));
    int counted = 0;
    VideoController::SetRewardCounter([&] { ++counted; });
    Trace();
    Send("OnAdRewarded", "30");
    Send("OnAdClosed", "30");
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"THVideoRewarded()", "THVideoClosed"}));
    EXPECT_EQ(counted, 1);

    events.clear();
    Send("OnAdClosed", "7");
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"doubleVideoClosed"}));
    EXPECT_EQ(counted, 1);

    // Interstitials and failures reach no placement event.
    events.clear();
    Send("OnAdLoaded", "2");
    Send("OnAdLoaded", "18");
    Send("OnAdFailure", "7");
    Step();
    EXPECT_TRUE(events.empty());
}

// Runs the same close twice with opposite answers: false must give no loadAd call, true exactly
// one, for the view id that closed.
TEST_F(VideoControllerTest, AClosedVideoLoadsTheNextOneOnlyWhenTheAdLayerAsks) {
    for (bool reload : {false, true}) {
        SCOPED_TRACE(reload);
        AndroidAdBridge* bridge = Bridge(json::array({Answer("isLoadAdOnVideoClose", reload)}));
        Send("OnAdClosed", "5");
        Step();
        auto loads = CallsOf("loadAd");
        ASSERT_EQ(loads.size(), reload ? 1u : 0u);
        if (reload) {
            EXPECT_EQ(loads[0]["args"], json::array({5}));
        }
        // Leaves a single object of that name for the messages of the next round.
        World::Get().DestroyImmediate(bridge->gameObject());
    }
}

// The handlers are called directly instead of by message, so each bridge is exercised by itself
// and the events are there without a Step. Two closes of view 8 must give two challenge events,
// although only the second bridge is the current instance.
TEST_F(VideoControllerTest, ASecondBridgeTakesOverTheCallsAndBothReachThePlacements) {
    AndroidAdBridge* first = Bridge(json::array({Answer("isLoadAdOnVideoClose", false)}));
    AndroidAdBridge* second = NewBridge();
    EXPECT_EQ(AndroidAdBridge::Instance(), second);
    Trace();
    first->OnAdClosed("8");
    second->OnAdClosed("8");
    EXPECT_EQ(events, (std::vector<std::string>{"challengeVideoClosed", "challengeVideoClosed"}));
}

// Goes through the three cases in turn: no bridge at all, an ad layer that says the video is not
// ready, and one that says it is.
TEST_F(VideoControllerTest, TryLookVideoShowsOnlyAVideoThatCanBeShownNow) {
    VideoController& videos = VideoController::Instance();
    EXPECT_FALSE(videos.TryLookVideo(nullptr));
    EXPECT_FALSE(videos.TryLookVideo(AppHintRewardAd::Double())) << "no bridge yet";

    Bridge(json::array({Answer("isAdLoadedWhenShow", false)}));
    EXPECT_FALSE(videos.TryLookVideo(AppHintRewardAd::Double()));
    EXPECT_FALSE(videos.IsLoaded(&AppHintRewardAd::Double()));
    // A refused video must not reach the Android side at all.
    EXPECT_TRUE(CallsOf("showAd").empty());

    Bridge(json::array({Answer("isAdLoadedWhenShow", true)}));
    EXPECT_TRUE(videos.IsLoaded(&AppHintRewardAd::Double()));
    EXPECT_TRUE(videos.TryLookVideo(AppHintRewardAd::Double()));
    // One call only: asking IsLoaded beforehand shows nothing.
    ASSERT_EQ(CallsOf("showAd").size(), 1u);
    EXPECT_EQ(CallsOf("showAd")[0]["args"], json::array({7}));
}

// Follows one slot through its whole cycle. The first try fails because nothing is loaded; after
// LoadAd and a second of game time the video is ready; once shown, it is rewarded, closed and
// loaded again.
TEST_F(VideoControllerTest, DesktopTestAdPlaysThroughToTheBusAndTheNextVideoLoads) {
    StartAndroidSide(android::Mode::Desktop);
    NewBridge();
    int counted = 0;
    VideoController::SetRewardCounter([&] { ++counted; });
    Trace();
    AppHintRewardAd& ad = AppHintRewardAd::Double();
    EXPECT_FALSE(VideoController::Instance().TryLookVideo(ad));
    ad.LoadAd();
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"doubleVideoLoaded"}));
    ASSERT_TRUE(VideoController::Instance().TryLookVideo(ad));
    StepSeconds(2.5f);
    // The desktop ad layer reloads a slot once its video closes.
    StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"doubleVideoLoaded", "doubleVideoRewarded()",
                                                "doubleVideoClosed", "doubleVideoLoaded"}));
    EXPECT_EQ(counted, 1);
    // One load is the test's own LoadAd, the other follows the close.
    EXPECT_EQ(CallsOf("loadAd").size(), 2u);
}

// Relies on the base setup, which leaves the Android side off, so no script is started here.
TEST_F(VideoControllerTest, WithoutAnAndroidSideNoVideoIsEverShown) {
    NewBridge();
    Trace();
    AppHintRewardAd& ad = AppHintRewardAd::TopHint();
    ad.LoadAd();
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_FALSE(VideoController::Instance().TryLookVideo(ad));
    // Three seconds leave room for a late event: the desktop ad layer reports a load within one.
    StepSeconds(3);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace bm
