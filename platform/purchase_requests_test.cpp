// Purchases and cloud transfers as the screens start them: what reaches the Android side, the
// loading panel that covers the wait, and what comes back.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/game_object.h"
#include "framework/dialogs/loading_dialog.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/android_ad_bridge.h"
#include "platform/data_sync_monitor.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

using nlohmann::json;

// Runs PaymentController and DataSyncMonitor against the Android side a test starts. Most tests
// check the recorded call and the panel at once, then step frames so the answer arrives, and check
// the outcome.
class PurchaseRequestsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseAssets(SourceDir() / "assets");
    }
    // Both hooks are static and outlive the fixture, so empty functions are put back; otherwise
    // the next test would inherit this one's switch or record.
    void TearDown() override {
        PlatformUtils::SetPurchaseVerification({});
        DataSyncMonitor::SetRecordSource({});
        GameFixture::TearDown();
    }
    // The object name is also the address: the Android side sends its messages to
    // "PaymentController" by name, so the two have to match.
    PaymentController* Payment() {
        return GameObject::Create("PaymentController")->AddComponent<PaymentController>();
    }
    DataSyncMonitor* Monitor() {
        return GameObject::Create("DataSyncMonitor")->AddComponent<DataSyncMonitor>();
    }
    static bool PanelShown() { return LoadingDialog::loadingPanel() != nullptr; }

    // Outcomes in arrival order: a success adds its product id, a failure adds "failed". Tests
    // compare the whole vector, so a missing, repeated or wrong event shows up as well.
    std::vector<std::string> seen;
    void Purchased(const AppEvent<std::string>& e) { seen.push_back(e.data()); }
    void Failed(const AppEvent<>&) { seen.push_back("failed"); }
    void Listen() {
        auto& bus = Reg::Get().EventDispatcher;
        bus.AddEventListener(EventName::PAYMENT_SUCCESSED, this, &PurchaseRequestsTest::Purchased);
        bus.AddEventListener(EventName::PAYMENT_FAILED, this, &PurchaseRequestsTest::Failed);
    }
};

TEST_F(PurchaseRequestsTest, EveryPurchaseSendsTheVerificationSwitchAndWaitsUnderThePanel) {
    struct Case {
        const char* method;
        void (PaymentController::*request)();
        const char* product;  // what the desktop test store confirms
    };
    const Case cases[] = {
        {"payRemoveAds", &PaymentController::PayRemoveAds, "remove_ads"},
        {"paySuperiorBundle", &PaymentController::PaySuperiorBundle, "superior_bundle"},
        {"payNoAds", &PaymentController::PayNoAds, "no_ads"},
        {"payShopSuperiorBundle", &PaymentController::PayShopSuperiorBundle,
         "shop_superior_bundle"},
        {"paySubscription", &PaymentController::PaySubscription, "week_card"},
    };
    StartAndroidSide(android::Mode::Desktop);
    PaymentController* payment = Payment();
    Listen();
    for (int verify : {0, 1}) {
        // The component already exists, so the new value must be picked up per request; it travels
        // as the string "0" or "1", not as a number.
        PlatformUtils::SetPurchaseVerification([verify] { return verify; });
        std::string flag = std::to_string(verify);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.method) + " " + flag);
            seen.clear();
            (payment->*c.request)();
            EXPECT_TRUE(PanelShown());
            // Recorded calls pile up over both rounds, so only the last one belongs to this
            // request.
            EXPECT_EQ(CallsOf(c.method).back()["args"], json::array({flag}));
            // The confirmation arrives only as frames pass; 1.5 seconds leaves the desktop store
            // time to send it.
            StepSeconds(1.5f);
            EXPECT_EQ(seen, std::vector<std::string>{c.product});
            EXPECT_FALSE(PanelShown());
        }
        seen.clear();
        // This route takes its product from the caller, so the SKU goes ahead of the flag in the
        // arguments and stays readable through currentSku.
        payment->GotoPayment("coin_pack_10", "shop");
        EXPECT_EQ(payment->currentSku(), "coin_pack_10");
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(CallsOf("buyInk").back()["args"], json::array({"coin_pack_10", flag}));
        StepSeconds(1.5f);
        EXPECT_EQ(seen, std::vector<std::string>{"coin_pack_10"});
        EXPECT_FALSE(PanelShown());
    }
}

TEST_F(PurchaseRequestsTest, AFailedPurchaseClosesThePanelToo) {
    // The script answers buyInk with a failure two frames later instead of a confirmation.
    StartScript(R"({"answers": [{"class": "KorvelPlayerActivity", "method": "buyInk",
        "messages": [{"object": "PaymentController", "method": "PaymentFailure",
                      "text": "card declined", "afterFrames": 2}]}]})");
    PaymentController* payment = Payment();
    Listen();
    payment->GotoPayment("coin_pack_1", "shop");
    // One step in, the answer is still pending, so the panel must not have closed early.
    Step();
    EXPECT_TRUE(PanelShown());
    Step(2);
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});
    EXPECT_FALSE(PanelShown());
}

TEST_F(PurchaseRequestsTest, AFailureMessageThatIsNotUtf8StillClosesThePanel) {
    StartAndroidSide(android::Mode::Desktop);
    GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    PaymentController* payment = Payment();
    Listen();
    // Queued as the Android side sends it, and handed straight to the handler as a peer could.
    auto queued = [] {
        // The literal is split because a hex escape takes every hex digit that follows: \xE9e
        // would be one oversized escape rather than the byte E9 and a letter.
        android::AndroidSide::SendMessage("PaymentController", "PaymentFailure",
                                          "carte refus\xE9"
                                          "e");
    };
    auto direct = [payment] { payment->ReceiveAndroidMessage("PaymentFailure", "\xF9\xFF"); };
    for (auto& fail : {std::function<void()>(queued), std::function<void()>(direct)}) {
        seen.clear();
        payment->GotoPayment("coin_pack_1", "shop");
        EXPECT_TRUE(PanelShown());
        fail();
        // Gives the queued message frames in which to be delivered.
        Step(2);
        EXPECT_EQ(seen, std::vector<std::string>{"failed"});
        EXPECT_FALSE(PanelShown());
    }
    // The failure reached the ad layer's log as valid text.
    auto logged = CallsOf("logMsg");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["args"][0],
              "PaymentFailure msg:carte refus\xEF\xBF\xBD"
              "e");
    // Neither F9 nor FF can occur in UTF-8, so each becomes its own U+FFFD, EF BF BD. In the first
    // entry E9 opens a sequence that the plain e does not continue, so one replacement stands
    // before the letter, which is kept.
    EXPECT_EQ(logged[1]["args"][0], "PaymentFailure msg:\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(Logged("PaymentController.PaymentFailure is not UTF-8"));
}

// No side is started here, so none of the three requests has anyone to answer it.
TEST_F(PurchaseRequestsTest, WithoutAnAndroidSideAPurchaseLeavesNoPanelBehind) {
    PaymentController* payment = Payment();
    payment->GotoPayment("coin_pack_5", "shop");
    payment->PaySubscription();
    payment->RestorePurchases();
    Step();
    EXPECT_FALSE(PanelShown()) << "no answer would ever close it";
    // The attempt is recorded even so, marked as not bound.
    EXPECT_EQ(CallsOf("buyInk")[0]["bound"], false);
}

TEST_F(PurchaseRequestsTest, RestoringAsksTheStoreWithoutAPanelAndTheBundleSkuFollowsItsSource) {
    StartAndroidSide(android::Mode::Desktop);
    Payment()->RestorePurchases();
    EXPECT_EQ(CallsOf("restorePurchases").size(), 1u);
    EXPECT_FALSE(PanelShown()) << "the store answers with a notice, never with a message";
    EXPECT_EQ(PaymentController::GetSuperiouBundleSku(true), "shop_superior_bundle");
    EXPECT_EQ(PaymentController::GetSuperiouBundleSku(false), "superior_bundle");
}

TEST_F(PurchaseRequestsTest, CloudSaveUploadsTheRecordAndLoadsItBackUnderThePanel) {
    StartAndroidSide(android::Mode::Desktop);
    DataSyncMonitor::SetRecordSource([] { return std::string(R"({"passed_level":12})"); });
    DataSyncMonitor* monitor = Monitor();
    std::vector<std::string> got;
    // Both callbacks write to one vector, so the final comparison covers their order as well as
    // the data.
    struct Ear {
        std::vector<std::string>* got;
        void Uploaded(bool ok) { got->push_back(ok ? "uploaded" : "upload failed"); }
        void Loaded(std::string record) { got->push_back(record); }
    } ear{&got};
    Reg::Get().OnUploadRecordComplete.AddListener(&ear, &Ear::Uploaded);
    Reg::Get().OnLoadRecordComplete.AddListener(&ear, &Ear::Loaded);

    monitor->UploadRecordData();
    EXPECT_TRUE(PanelShown());
    // The record crosses as one JSON string, not as a nested object, so its text is compared
    // exactly.
    EXPECT_EQ(CallsOf("uploadRecordData")[0]["args"], json::array({R"({"passed_level":12})"}));
    StepSeconds(1);
    EXPECT_FALSE(PanelShown());
    std::ifstream cloud(TempDir() / "brightmoss-cloud" / "cloud_record.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cloud), {}), R"({"passed_level":12})");

    monitor->LoadRecordData();
    EXPECT_TRUE(PanelShown());
    StepSeconds(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(got, (std::vector<std::string>{"uploaded", R"({"passed_level":12})"}));
}

TEST_F(PurchaseRequestsTest, CloudSaveWithoutAnAndroidSideOrARecordDoesNothing) {
    // A record is available here, so the absent Android side is what has to stop both transfers.
    DataSyncMonitor::SetRecordSource([] { return std::string("{}"); });
    DataSyncMonitor* monitor = Monitor();
    size_t calls = Calls().size();
    monitor->UploadRecordData();
    monitor->LoadRecordData();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Calls().size(), calls) << "not even asked: there is no handle to ask through";

    StartAndroidSide(android::Mode::Desktop);
    DataSyncMonitor::SetRecordSource({});
    // Now the conditions are swapped: the side runs, but there is no record. The first monitor was
    // created before the side started, so a fresh one is used.
    monitor = Monitor();
    monitor->UploadRecordData();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(CallsOf("uploadRecordData").empty());
    EXPECT_TRUE(Logged("no progress record to upload yet"));
}

}  // namespace
}  // namespace bm
