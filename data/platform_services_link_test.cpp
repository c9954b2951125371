// What the game data's start-up hands the platform services: the purchase-verification switch
// of the remote configuration, the count of rewarded videos and the record the cloud save uploads.

#include <gtest/gtest.h>

#include "data/game_record.h"
#include "data/testing/data_fixture.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "platform/android_ad_bridge.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"

namespace bm {
namespace {

using nlohmann::json;

class PlatformServicesLinkTest : public DataFixture {};

TEST_F(PlatformServicesLinkTest, PurchasesCarryTheRemoteVerificationSwitchOnceTheDataHasStarted) {
    struct Case {
        const char* remote;
        bool started;
        const char* sent;
    };
    // Only a readable 1 combined with a finished start-up sends "1". A switch set to 0, a missing
    // switch, unreadable text and data that has not started all send "0".
    const Case cases[] = {
        {R"({"verify_iap": 1})", true, "1"},
        {R"({"verify_iap": 0})", true, "0"},
        {"{}", true, "0"},
        {"{broken", true, "0"},
        {R"({"verify_iap": 1})", false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remote) + (c.started ? " started" : " not started"));
        // Needed between cases: the last one never runs start-up and must not see the state left
        // by the case before it.
        GameDataStartup::ResetForTests();
        SetRemoteConfig(c.remote);
        if (c.started) GameDataStartup::Run();
        PlatformUtils::BuyInk("coin_pack_20");
        PlatformUtils::PaySubscription();
        // Taking the last recorded call compares the one this case made, even if calls of earlier
        // cases are still in the list.
        EXPECT_EQ(CallsOf("buyInk").back()["args"], json::array({"coin_pack_20", c.sent}));
        EXPECT_EQ(CallsOf("paySubscription").back()["args"], json::array({c.sent}));
    }
}

TEST_F(PlatformServicesLinkTest, ARewardedVideoIsCountedInThePlayersRecord) {
    StartScript(R"({"answers": [{"class": "KorvelAdBridge", "method": "isLoadAdOnVideoClose",
                                 "answer": false}]})");
    GameDataStartup::Run();
    // The messages below address the object by this name, so it has to exist before the first is
    // sent.
    GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    // The reward and the closing for "7" count as one video. The closing for "5" had no reward, so
    // the total stays at 1.
    android::AndroidSide::SendMessage("AndroidAdBridge", "OnAdRewarded", "7");
    android::AndroidSide::SendMessage("AndroidAdBridge", "OnAdClosed", "7");
    android::AndroidSide::SendMessage("AndroidAdBridge", "OnAdClosed", "5");
    Step();
    EXPECT_EQ(PlayerPrefs::GetInt("appevent_reward_video", 0), 1);
}

TEST_F(PlatformServicesLinkTest, TheCloudSaveUploadsTheProgressStoresRecord) {
    StartAndroidSide(android::Mode::Desktop);
    GameDataStartup::Run();
    GameRecord::AddCoins(35);
    auto* monitor = GameObject::Create("DataSyncMonitor")->AddComponent<DataSyncMonitor>();
    monitor->UploadRecordData();
    auto sent = CallsOf("uploadRecordData");
    // Stops the test here if nothing was uploaded, before sent[0] is indexed.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["args"], json::array({GameRecord::GetRecordString()}));
    EXPECT_NE(GameRecord::GetRecordString().find("\"coins\""), std::string::npos);
}

}  // namespace
}  // namespace bm
