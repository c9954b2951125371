// The bridge objects of the real start-up scene receiving the Android side's messages.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "platform/testing/game_fixture.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

using nlohmann::json;

// Writes down what the bus and the registry events bring, with the frame they came in.
struct Recorder {
    // One entry per event in order of arrival, with the payload in brackets where there is one,
    // such as payment_successed(week_card).
    std::vector<std::string> seen;
    void Plain(const AppEvent<>& e) { seen.push_back(e.type()); }
    void Text(const AppEvent<std::string>& e) { seen.push_back(e.type() + "(" + e.data() + ")"); }
    void Uploaded(bool ok) { seen.push_back(ok ? "upload(true)" : "upload(false)"); }
    void Loaded(std::string record) { seen.push_back("load(" + record + ")"); }
    void Connected() { seen.push_back("connected"); }

    // The listeners are bound to this object, so it must stay at its address while events can
    // still reach it. Payment success goes to Text because its event carries a string; the four in
    // the loop carry no data.
    void Listen() {
        auto& bus = Reg::Get().EventDispatcher;
        for (const char* name : {EventName::PAYMENT_FAILED, EventName::VIP_LOGIN,
                                 EventName::VIP_SUBSCRIBE_SUCCESS, EventName::EVENT_VIDEO_UPLOADED})
            bus.AddEventListener(name, this, &Recorder::Plain);
        bus.AddEventListener(EventName::PAYMENT_SUCCESSED, this, &Recorder::Text);
        Reg::Get().OnUploadRecordComplete.AddListener(this, &Recorder::Uploaded);
        Reg::Get().OnLoadRecordComplete.AddListener(this, &Recorder::Loaded);
        Reg::Get().OnFBConnected.AddListener(this, &Recorder::Connected);
    }
};

class BridgeMessagesTest : public GameFixture {
protected:
    // The assets are chosen after the base set-up and before a test boots, because both boot
    // helpers load the Splash scene.
    void SetUp() override {
        GameFixture::SetUp();
        UseAssets(SourceDir() / "assets");
    }
    // Starts the Android side first, since the scene's start-up may already call it, and listens
    // last, so events raised during loading stay out of seen. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void Boot(android::Mode mode) {
        StartAndroidSide(mode);
        ASSERT_TRUE(LoadScene("Splash"));
        ASSERT_NE(AndroidAdBridge::Instance(), nullptr);
        ASSERT_NE(PaymentController::Instance(), nullptr);
        ASSERT_NE(DataSyncMonitor::Instance(), nullptr);
        recorder.Listen();
    }
    // Like Boot, but the Android side follows a JSON script of messages and answers; an empty
    // object scripts none.
    void BootScript(const std::string& json) {
        StartScript(json);
        ASSERT_TRUE(LoadScene("Splash"));
        recorder.Listen();
    }
    Recorder recorder;
};

TEST_F(BridgeMessagesTest, DesktopRewardedVideoSendsLoadedRewardedClosedOnLaterFrames) {
    Boot(android::Mode::Desktop);
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    std::vector<std::pair<std::string, long>> got;
    auto note = [&](const char* what) {
        return [&got, what] { got.emplace_back(what, Time::frameCount()); };
    };
    bridge->RegisterAdLoaded(30, note("loaded"));
    bridge->RegisterAdRewarded(30, note("rewarded"));
    bridge->RegisterAdClosed(30, note("closed"));

    long requested = Time::frameCount();
    bridge->LoadAd(30);
    // LoadAd returns before the answer arrives; the loaded message is due only in a later frame.
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(30));
    StepSeconds(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_GT(got[0].second, requested);
    EXPECT_TRUE(bridge->IsAdLoadedWhenShow(30));

    long shown = Time::frameCount();
    bridge->ShowAd(30);
    EXPECT_EQ(got.size(), 1u);
    // 1.9 seconds stay just below the two-second ad, and the further 0.3 bring the total to 2.2,
    // just past it.
    StepSeconds(1.9f);
    EXPECT_EQ(got.size(), 1u) << "the test ad plays for two seconds of real time";
    StepSeconds(0.3f);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].first, "rewarded");
    EXPECT_EQ(got[2].first, "closed");
    EXPECT_GT(got[1].second, shown);
    // The reward comes in an earlier frame than the close, so a closed action runs after the
    // rewarded one.
    EXPECT_GT(got[2].second, got[1].second);
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(30)) << "a shown video is used up";
}

TEST_F(BridgeMessagesTest, DesktopTestAdRunsOnRealTimeWhilePlayIsPaused) {
    Boot(android::Mode::Desktop);
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    int closed = 0;
    bridge->RegisterAdClosed(2, [&] { ++closed; });
    bridge->LoadAd(2);
    StepSeconds(1);
    // Scaled time stands still from here, so the close can come only from a clock that ignores the
    // scale.
    Time::SetTimeScale(0);
    bridge->ShowAd(2);  // an interstitial: closed without a reward
    StepSeconds(2.5f);
    EXPECT_EQ(closed, 1);
    Time::SetTimeScale(1);
}

// Feeds the bridge bad view ids, an unknown method and an unknown object among good messages. 30x
// fails for its trailing letter and 99999999999 for exceeding a 32-bit int, whose top is
// 2147483647; 18 is a valid id without an action. The payment message one frame later shows that
// delivery goes on.
TEST_F(BridgeMessagesTest, MalformedMessagesAreLoggedAndDropped) {
    BootScript(R"({"messages": [
        {"frame": 2, "object": "AndroidAdBridge", "method": "OnAdLoaded", "text": "abc"},
        {"frame": 2, "object": "AndroidAdBridge", "method": "OnAdClosed", "text": ""},
        {"frame": 2, "object": "AndroidAdBridge", "method": "OnAdRewarded", "text": "30x"},
        {"frame": 2, "object": "AndroidAdBridge", "method": "OnAdRewarded", "text": "99999999999"},
        {"frame": 2, "object": "AndroidAdBridge", "method": "OnAdLoaded", "text": "30"},
        {"frame": 2, "object": "AndroidAdBridge", "method": "OnAdLoaded", "text": "18"},
        {"frame": 2, "object": "AndroidAdBridge", "method": "NoSuchMessage"},
        {"frame": 2, "object": "Nobody", "method": "OnAdLoaded", "text": "30"},
        {"frame": 2, "object": "DataSyncMonitor", "method": "OnLoadComplete", "text": "{broken"},
        {"frame": 3, "object": "PaymentController", "method": "PaymentSuccess", "text": "coin_pack_1"}
    ]})");
    int loaded = 0, rewarded = 0, closed = 0;
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    // Only id 30 gets actions, and they are in place before Step delivers the first message.
    bridge->RegisterAdLoaded(30, [&] { ++loaded; });
    bridge->RegisterAdRewarded(30, [&] { ++rewarded; });
    bridge->RegisterAdClosed(30, [&] { ++closed; });
    Step(4);
    // Only the message with 30 sent to the bridge counts; the same text sent to Nobody adds
    // nothing.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(Logged("OnAdLoaded without a view id (\"abc\")"));
    EXPECT_TRUE(Logged("OnAdRewarded without a view id (\"30x\")"));
    EXPECT_TRUE(Logged("\"AndroidAdBridge\" has no handler NoSuchMessage"));
    EXPECT_TRUE(Logged("missing object \"Nobody\""));
    // The game goes on: later messages still arrive. A damaged record is passed on for the
    // merge, which tells the player it could not be loaded.
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"load({broken)", "payment_successed(coin_pack_1)"}));
}

TEST_F(BridgeMessagesTest, PaymentMessagesBecomeBusEvents) {
    BootScript("{}");
    struct Case {
        const char* method;
        const char* text;
        std::vector<std::string> events;
        const char* loggedToAdLayer;
    };
    // Failure and cheating raise the same event without their text, which goes to the ad layer's
    // log instead. A revoke raises none of the recorded events.
    const Case cases[] = {
        {"PaymentSuccess", "week_card", {"payment_successed(week_card)"}, nullptr},
        {"PaymentFailure", "declined", {"payment_failed"}, "PaymentFailure msg:declined"},
        {"PaymentCheating", "forged", {"payment_failed"}, "PaymentCheating msg:forged"},
        {"PaymentRevoke", "remove_ads", {}, nullptr},
        {"VIPLogin", "", {"vip_login"}, nullptr},
        {"VIPSubscribeSuccess", "ignored", {"vip_subscribe_success"}, nullptr},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.method);
        recorder.seen.clear();
        // Only queues the message; the following Step delivers it, which keeps handlers out of the
        // sender's call.
        android::AndroidSide::SendMessage("PaymentController", c.method, c.text);
        EXPECT_TRUE(recorder.seen.empty()) << "never inside the call that sent it";
        Step();
        EXPECT_EQ(recorder.seen, c.events);
        if (c.loggedToAdLayer) {
            auto logged = CallsOf("logMsg");
            ASSERT_FALSE(logged.empty());
            EXPECT_EQ(logged.back()["args"], json::array({c.loggedToAdLayer}));
        }
    }
}

TEST_F(BridgeMessagesTest, DataSyncMessagesBecomeRegistryEvents) {
    BootScript("{}");
    // Only the exact text 1 means success; even true is reported as a failed upload.
    const std::pair<const char*, const char*> uploads[] = {{"1", "upload(true)"},
                                                           {"true", "upload(false)"},
                                                           {"0", "upload(false)"},
                                                           {"", "upload(false)"}};
    for (auto& [flag, seen] : uploads) {
        recorder.seen.clear();
        android::AndroidSide::SendMessage("DataSyncMonitor", "OnUploadComplete", flag);
        Step();
        EXPECT_EQ(recorder.seen, std::vector<std::string>{seen}) << flag;
    }
    // The record is passed on as it came, even when it is empty or not JSON; judging it is left to
    // the listener.
    const std::pair<const char*, std::vector<std::string>> loads[] = {
        {"", {"load()"}},
        {R"({"passedLevel":12})", {R"(load({"passedLevel":12}))"}},
        {"not json", {"load(not json)"}}};
    for (auto& [record, seen] : loads) {
        recorder.seen.clear();
        android::AndroidSide::SendMessage("DataSyncMonitor", "OnLoadComplete", record);
        Step();
        EXPECT_EQ(recorder.seen, seen) << record;
    }
    recorder.seen.clear();
    // The text x is ignored. Both messages wait for the same Step and arrive in the order they
    // were sent, though they go to different objects.
    android::AndroidSide::SendMessage("DataSyncMonitor", "OnFBConnected", "x");
    android::AndroidSide::SendMessage("AndroidAdBridge", "OnVideoUploaded", "");
    Step();
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"connected", "video_uploaded"}));
}

TEST_F(BridgeMessagesTest, AppExitSendsTheWelcomeBackCeilingEvenWithoutAStage) {
    BootScript("{}");
    android::AndroidSide::SendMessage("DataSyncMonitor", "OnAppExit", "");
    Step();
    // The classic home has no stage store: the ceiling is 0 fans.
    ASSERT_EQ(CallsOf("SetNextWelcomeBackMaxFans").size(), 1u);
    EXPECT_EQ(CallsOf("SetNextWelcomeBackMaxFans")[0]["args"], json::array({"0"}));

    // Levels 5 and 25 make both factors 2: 1 + 0.2 x 5 and 1 + 0.04 x 25.
    PlayerPrefs::SetInt("stage_item_level", 5);
    PlayerPrefs::SetInt("stage_stickman_level", 25);
    GameObject::Create("Stage")->AddComponent<StickUpgradeManager>();
    // A second exit adds a second entry to the call log, hence back() in the check; the number is
    // sent as text with a thousands comma.
    android::AndroidSide::SendMessage("DataSyncMonitor", "OnAppExit", "");
    Step();
    // (1 + 0.2 x 5) x (1 + 0.04 x 25) = 4 fans a tap, 360 taps at most.
    EXPECT_EQ(CallsOf("SetNextWelcomeBackMaxFans").back()["args"], json::array({"1,440"}));
}

TEST_F(BridgeMessagesTest, DesktopTestStoreConfirmsOnALaterFrameAndOwnsTheProduct) {
    Boot(android::Mode::Desktop);
    EXPECT_FALSE(PlatformUtils::IsAdFreeUser());
    long asked = Time::frameCount();
    PaymentController::Instance()->PayNoAds();
    Step();
    // One frame after the request the store has not confirmed yet; the confirmation falls within
    // the next 1.2 seconds.
    EXPECT_TRUE(recorder.seen.empty());
    StepSeconds(1.2f);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"payment_successed(no_ads)"}));
    EXPECT_GT(Time::frameCount(), asked);
    // Ownership follows the confirmed purchase, and only for this product: the weekly subscription
    // stays locked.
    EXPECT_TRUE(PlatformUtils::IsAdFreeUser());
    EXPECT_FALSE(PlatformUtils::IsWeeklySubscribeUnlocked());
    EXPECT_EQ(CallsOf("payNoAds")[0]["args"], json::array({"0"}));
}

TEST_F(BridgeMessagesTest, RemoteConfigurationRefreshAsksWithTheForceFlag) {
    BootScript("{}");
    // The splash's start-up may already have read the configuration once.
    size_t before = CallsOf("getConfigString").size();
    android::AndroidSide::SendMessage("AndroidAdBridge", "OnReUpdate", "");
    Step();
    auto asked = CallsOf("getConfigString");
    ASSERT_EQ(asked.size(), before + 1);
    // The force flag is the last argument, sent as the text 1.
    EXPECT_EQ(asked.back()["args"].back(), "1");
}

TEST_F(BridgeMessagesTest, WithoutAnAndroidSideTheBridgeAnswersNothing) {
    // Off mode still loads the scene and wakes the bridge, so the calls below meet a live bridge
    // without a Java side.
    Boot(android::Mode::Off);
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    bridge->LoadAd(30);
    bridge->ShowAd(30);
    EXPECT_FALSE(bridge->IsAdLoaded(30));
    EXPECT_FALSE(bridge->IsAdLoadedWhenShow(30));
    EXPECT_FALSE(bridge->IsLoadAdOnVideoClose(30));
    EXPECT_FALSE(bridge->GetTransferFlowAds());
    EXPECT_FALSE(DataSyncMonitor::Instance()->IsFBConnected());
    // Longer than the two-second test ad, so a late answer would have shown up by now.
    StepSeconds(3);
    EXPECT_EQ(android::AndroidSide::pendingMessages(), 0u);
    EXPECT_TRUE(recorder.seen.empty());
}

}  // namespace
}  // namespace bm
