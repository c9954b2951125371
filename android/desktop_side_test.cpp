// The desktop Android side as the game sees it, through the platform wrappers.

#include "android/desktop_side.h"

#include <gtest/gtest.h>

#include <fstream>

#include "android/java_classes.h"
#include "engine/core/time.h"
#include "engine/render/image.h"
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
using PU = PlatformUtils;

// Each test starts with a running desktop side; tests that need another launch or file content
// start it again themselves.
class DesktopSideTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartAndroidSide(android::Mode::Desktop);
    }
    // Replaces the file's content. The temporary stream is closed at the end of the statement, so
    // the text is on disk before the next call reads it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(DataDir() / name) << text;
    }
};

// One report call gives one line, in call order, which is why the checks can go by index.
TEST_F(DesktopSideTest, AnalyticsOfEveryKindAreAppendedAsJsonLines) {
    PU::ReportEvent("sync", "save", "click");
    PU::ReportRealTimeEvent("welback", "show", "");
    PU::ReportEventByFireBase("level_end", R"({"level":"L012_001","stars":3})");
    PU::ReportEventByFireBase("broken", "{oops");
    PU::RecordAppEvent("fb_mobile_rate");
    auto lines = JsonLines("analytics.jsonl");
    // Has to stop the test on a mismatch, since the lines are indexed below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(
        lines[0],
        json({{"kind", "event"}, {"category", "sync"}, {"action", "save"}, {"label", "click"}}));
    EXPECT_EQ(lines[1]["kind"], "realtime");
    EXPECT_EQ(lines[2]["params"]["stars"], 3);
    // Parameters that do not parse are kept as raw text under params_text, whereas the valid ones
    // above become an object under params.
    EXPECT_EQ(lines[3]["params_text"], "{oops");
    EXPECT_EQ(lines[4], json({{"kind", "app_event"}, {"name", "fb_mobile_rate"}}));
}

TEST_F(DesktopSideTest, RemoteConfigurationComesFromItsFileWhenPresent) {
    EXPECT_FALSE(PU::getConfigString());
    // Without a file the answer is 0, not the 7 passed in.
    EXPECT_EQ(PU::GetValueByRemoteKey("level_finish_low", 7), 0);
    // Written while the side is already running, so the checks below also show that the file is
    // not cached at start.
    Write("remote_config.json", R"({"level_finish_low": 12, "show_offer": true})");
    // The text has to come back exactly as written, not parsed and dumped again.
    EXPECT_EQ(PU::getConfigString(), R"({"level_finish_low": 12, "show_offer": true})");
    EXPECT_EQ(PU::GetValueByRemoteKey("level_finish_low", 7), 12);
    EXPECT_TRUE(PU::IsFucEnableByRemoteKey("show_offer"));
    EXPECT_FALSE(PU::IsFucEnableByRemoteKey("missing"));
}

TEST_F(DesktopSideTest, StoredSwitchesSurviveARestart) {
    EXPECT_TRUE(PU::IsNotificationOn());
    PU::SetIsNotificationOn(false);
    EXPECT_FALSE(PU::IsSuperBundleGuideShow());
    PU::SetSuperBundleGuideShow();
    PU::RecordOpenChallenge();
    // Starts a second run on the same data folder, so the answers below can only come from the
    // stored file.
    StartAndroidSide(android::Mode::Desktop);
    EXPECT_FALSE(PU::IsNotificationOn());
    EXPECT_TRUE(PU::IsSuperBundleGuideShow());
    EXPECT_TRUE(PU::IsOpenChallenge());
    // The last quit time of the run before, in seconds.
    EXPECT_GT(PU::GetLastQuitTime(), 1700000000);

    // A damaged switches file is reported and the defaults hold.
    android::AndroidSide::Stop();
    // Written only after the stop: a running side rewrites the whole file with every stored
    // switch, including the quit time at shutdown, and would replace the damaged text.
    Write("android-side.json", "{damaged");
    StartAndroidSide(android::Mode::Desktop);
    EXPECT_TRUE(PU::IsNotificationOn());
    EXPECT_TRUE(Logged("android-side.json is not a JSON object"));
}

// The first four files have a table, or the whole document, of the wrong type, which is logged and
// replaced by an empty one. The last has proper tables with wrongly typed values, which are not
// logged and read as defaults. The same calls must then work on all of them.
TEST_F(DesktopSideTest, EveryReadOfTheStoredFileIsTypeChecked) {
    struct Case {
        const char* file;
        const char* logged;  // "" when no table is refused
    };
    const Case cases[] = {
        {R"({"records":[]})", "\"records\" of android-side.json is not an object"},
        {R"({"records":null,"switches":"on"})",
         "\"switches\" of android-side.json is not an object"},
        {R"({"settings":[{"test_user":1}]})", "\"settings\" of android-side.json is not an object"},
        {R"("text")", "android-side.json is not a JSON object"},
        {R"({"switches":{"last_day_checked":5,"rating_trigger_events":"many",)"
         R"("last_quit_time_ms":"soon","notification_on":"yes"}})",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        android::AndroidSide::Stop();
        // Without this, a warning from an earlier case could satisfy the check of a later one.
        ClearLogs();
        Write("android-side.json", c.file);
        StartAndroidSide(android::Mode::Desktop);
        if (*c.logged) {
            EXPECT_TRUE(Logged(c.logged));
        }
        PU::RecordMaxPassedLevel(12);
        PU::RecordCoinVolume(40);
        EXPECT_FALSE(PU::IsNextDay());
        PU::RecordGameWinForRating();
        // Either nothing is stored or it is the text "soon"; neither is an integer, so both read
        // as 0.
        EXPECT_EQ(PU::GetLastQuitTime(), 0);
        // The stored "yes" is neither a boolean nor a number, so the default of true applies.
        EXPECT_TRUE(PU::IsNotificationOn());
        // In the settings case the key sits inside an array, which was replaced by an empty
        // object, so it must not be found.
        EXPECT_FALSE(android::AndroidSide::Setting("test_user"));
        auto store = json::parse(std::ifstream(DataDir() / "android-side.json"));
        // Exactly one entry shows that the records table was created or replaced and then filled
        // by this run alone.
        EXPECT_EQ(store["records"]["recordCoinVolume"], json::array({40}));
    }
}

TEST_F(DesktopSideTest, TextThatIsNotUtf8IsMendedInEveryFileItReaches) {
    const std::string broken = "coin\xF9pack\xC0\xAF";
    // EF BF BD is the UTF-8 form of the replacement character. The lone F9 becomes one of them,
    // and the pair C0 AF also becomes one, not two.
    const std::string mended = "coin\xEF\xBF\xBDpack\xEF\xBF\xBD";
    Write("remote_config.json", "\xF9");
    EXPECT_EQ(PU::getConfigString(), "\xEF\xBF\xBD");
    EXPECT_TRUE(Logged("getConfigString is not UTF-8; broken bytes replaced: \\xF9"));
    PU::ReportEvent(broken, "buy", broken);
    PU::ReportEventByFireBase(broken, broken);
    PU::ReportEventByFireBase("level_end", "{\"level\":\"" + broken + "\"}");
    PU::RecordAppEvent(broken);
    PU::RecordPassedLevelInfos(broken);
    PU::SetNextWelcomeBackMaxFans(broken);
    // Every line parses (a raw byte would throw here) and holds the mended text.
    EXPECT_EQ(CallsOf("getConfigString").back()["answer"], "\xEF\xBF\xBD");
    auto lines = JsonLines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["category"], mended);
    EXPECT_EQ(lines[1]["params_text"], mended);
    // Expected as text rather than as a params object, although the mended string would parse as
    // JSON.
    EXPECT_EQ(lines[2]["params_text"], "{\"level\":\"" + mended + "\"}");
    EXPECT_EQ(lines[3]["name"], mended);
    // The same mending has to hold for the switches file, both in a list of records and in a
    // single switch.
    auto store = json::parse(std::ifstream(DataDir() / "android-side.json"));
    EXPECT_EQ(store["records"]["recordPassedLevelInfos"], json::array({mended}));
    EXPECT_EQ(store["switches"]["next_welcome_back_max_fans"], mended);
    // The test store confirms the purchase with the product id as a Java string would carry it.
    auto* payment = GameObject::Create("PaymentController")->AddComponent<PaymentController>();
    std::vector<std::string> bought;
    struct Ear {
        std::vector<std::string>* bought;
        void Bought(const AppEvent<std::string>& e) { bought->push_back(e.data()); }
    } ear{&bought};
    Reg::Get().EventDispatcher.AddEventListener(EventName::PAYMENT_SUCCESSED, &ear, &Ear::Bought);
    payment->GotoPayment(broken, "shop");
    // The test store confirms after one second, so 1.5 leaves room for the message to arrive.
    StepSeconds(1.5f);
    EXPECT_EQ(CallsOf("buyInk").back()["args"][0], mended);
    // Comparing the whole vector also proves that the purchase is announced only once.
    EXPECT_EQ(bought, std::vector<std::string>{mended});
}

// Each tag may turn on its own question and no other, and the value after the colon reaches only
// the question that asks for it: "video_like:57" gives level 57, and the other tags give 0.
TEST_F(DesktopSideTest, NotificationLaunchIsAnsweredAlikeForTheWholeProcess) {
    struct Case {
        const char* tag;
        bool hint, like, stickman, bundle, challenge, reward;
        int likeLevel;
        const char* rewardTag;
    };
    const Case cases[] = {
        {"", false, false, false, false, false, false, 0, ""},
        {"hint_video", true, false, false, false, false, false, 0, ""},
        {"video_like:57", false, true, false, false, false, false, 57, ""},
        {"stickman", false, false, true, false, false, false, 0, ""},
        {"super_bundle", false, false, false, true, false, false, 0, ""},
        {"challenge", false, false, false, false, true, false, 0, ""},
        {"reward:coin", false, false, false, false, false, true, 0, "coin"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The tag is fixed at launch, so each case needs a fresh start.
        StartAndroidSide(android::Mode::Desktop, c.tag);
        // Asking twice, a frame apart, would catch an answer that is used up by the first read.
        for (int ask = 0; ask < 2; ++ask) {  // the splash asks, then the page it leads to
            EXPECT_EQ(PU::IsFromHintVideoNotify(), c.hint);
            EXPECT_EQ(PU::IsFromVideoLikeNotify(), c.like);
            EXPECT_EQ(PU::GetVideoLikeNotifyDisplayLevel(), c.likeLevel);
            EXPECT_EQ(PU::IsFromStickManNotify(), c.stickman);
            EXPECT_EQ(PU::IsFromSuperBundleNotify(), c.bundle);
            EXPECT_EQ(PU::IsFromChallengeNotify(), c.challenge);
            EXPECT_EQ(PU::IsFromRewardNotify(), c.reward);
            EXPECT_EQ(PU::GetRewardNotifyTag(), c.rewardTag);
            Step();
        }
    }
    // In turn: an unknown kind, a missing value, an empty value, and a value on a kind that takes
    // none.
    for (const char* bad : {"hint", "video_like", "reward:", "stickman:1"})
        EXPECT_FALSE(android::DesktopSide::ValidNotificationTag(bad)) << bad;
}

TEST_F(DesktopSideTest, SharingCopiesIntoExports) {
    // Lies outside the data folder, which the deletion check below depends on.
    auto shot = TempDir() / "level12_sucess.png";
    std::ofstream(shot) << "jpeg bytes";
    PU::ShowGameCenter(false, 12, true, shot.string(), "", 30);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "exports" / "level12_sucess.png"));
    // Deleting a shared video only ever touches the data folder.
    PU::DeleteSharedVideoFile(shot.string());
    EXPECT_TRUE(std::filesystem::exists(shot));
    // The counterpart to the file above: this one is inside the data folder, so the same call must
    // remove it.
    auto own = DataDir() / "videos" / "Brightmoss.mp4";
    std::filesystem::create_directories(own.parent_path());
    std::ofstream(own) << "mp4";
    PU::DeleteSharedVideoFile(own.string());
    EXPECT_FALSE(std::filesystem::exists(own));
}

// Follows the record through a full round: connect, upload, load. Time is stepped after each
// request because the replies are awaited as later events.
TEST_F(DesktopSideTest, CloudSaveIsAFileOfTheDataFolder) {
    ASSERT_TRUE(LoadScene("Sample"));
    auto* monitor = GameObject::Create("DataSyncMonitor")->AddComponent<DataSyncMonitor>();
    std::vector<std::string> seen;
    struct Ear {
        std::vector<std::string>* seen;
        void Connected() { seen->push_back("connected"); }
        void Loaded(std::string r) { seen->push_back(r); }
    } ear{&seen};
    Reg::Get().OnFBConnected.AddListener(&ear, &Ear::Connected);
    Reg::Get().OnLoadRecordComplete.AddListener(&ear, &Ear::Loaded);
    EXPECT_FALSE(monitor->IsFBConnected());
    monitor->FBConnect();
    StepSeconds(1);
    EXPECT_TRUE(monitor->IsFBConnected());
    // The upload goes straight to the Java call, while the load below goes through the monitor.
    android::AndroidSide::CallStatic(android::kActivityClass, "uploadRecordData",
                                     {std::string(R"({"passedLevel":9})")},
                                     android::JavaType::Void);
    StepSeconds(1);
    monitor->LoadRecordData();
    StepSeconds(1);
    // The record must come back unchanged, and the connection is announced once, before it.
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", R"({"passedLevel":9})"}));
}

TEST_F(DesktopSideTest, WithoutAUserCloudFolderTheRecordStaysInsideTheDataFolder) {
    namespace fs = std::filesystem;
    // A data folder in a shared temporary folder: a record planted beside it is not read, and
    // the upload does not go there.
    fs::create_directories(TempDir() / "brightmoss-cloud");
    std::ofstream(TempDir() / "brightmoss-cloud" / "cloud_record.json") << R"({"coins":99999})";
    // Built by hand so that cloudDir stays empty, which makes CloudRecordFile fall back to the
    // cloud folder inside the data folder.
    android::Config config;
    config.mode = android::Mode::Desktop;
    config.dataDir = DataDir();
    std::string error;
    ASSERT_TRUE(android::AndroidSide::Start(config, error)) << error;
    ASSERT_TRUE(LoadScene("Sample"));
    std::vector<std::string> seen;
    struct Ear {
        std::vector<std::string>* seen;
        void Loaded(std::string r) { seen->push_back(r); }
    } ear{&seen};
    Reg::Get().OnLoadRecordComplete.AddListener(&ear, &Ear::Loaded);
    auto* monitor = GameObject::Create("DataSyncMonitor")->AddComponent<DataSyncMonitor>();
    // Loading comes before the upload, while the planted file is the only record this test has
    // written; a lookup beside the data folder would deliver its 99999 coins.
    monitor->LoadRecordData();
    StepSeconds(1);
    for (const std::string& record : seen)
        EXPECT_EQ(record.find("99999"), std::string::npos) << "the planted record is not read";
    android::AndroidSide::CallStatic(android::kActivityClass, "uploadRecordData",
                                     {std::string(R"({"passedLevel":4})")},
                                     android::JavaType::Void);
    StepSeconds(1);
    std::ifstream own(DataDir() / "cloud" / "cloud_record.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(own), {}), R"({"passedLevel":4})");
    // The planted file must also keep its content, which shows that the upload did not write
    // there.
    std::ifstream planted(TempDir() / "brightmoss-cloud" / "cloud_record.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(planted), {}), R"({"coins":99999})");
    Reg::Get().OnLoadRecordComplete.RemoveListener(&ear, &Ear::Loaded);
}

TEST_F(DesktopSideTest, TheTestAdIsClearlyShownInTheWindow) {
    ASSERT_TRUE(LoadScene("Sample"));
    ASSERT_NE(EnableRendering(), nullptr);
    auto* bridge = GameObject::Create("AndroidAdBridge")->AddComponent<AndroidAdBridge>();
    bridge->LoadAd(7);
    // Loading takes half a second, and an ad that is not loaded would be refused by ShowAd.
    StepSeconds(1);
    auto red = [](const Image& img) {
        // One point that the ad is expected to paint red; the picture taken before the ad proves
        // that the scene is not red there by itself.
        Color c = img.Pixel(540, 760);
        return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f;
    };
    auto before = Capture();
    ASSERT_TRUE(before);
    EXPECT_FALSE(red(*before));
    bridge->ShowAd(7);
    // The ad lasts two seconds. This looks one second in, and the later step of 1.5 brings the
    // total to 2.5, when it must be gone.
    StepSeconds(1);
    auto during = Capture();
    ASSERT_TRUE(during);
    EXPECT_TRUE(red(*during));
    StepSeconds(1.5f);
    auto after = Capture();
    ASSERT_TRUE(after);
    EXPECT_FALSE(red(*after));
}

}  // namespace
}  // namespace bm
