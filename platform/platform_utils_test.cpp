/*
 * Checks the wrappers from one table: each row holds a call, the fallback expected without an
 * Android side, the Java call it should make, a scripted answer and what the wrapper makes of it.
 * The table runs twice, first with no Android side and then against a script. Results and
 * expectations are turned into json so that one comparison serves every return type, and the
 * fixture's call log shows what was sent. The remaining tests cover default answers, log lines, a
 * class that fails to bind, the test user and the parsing of user text.
 */
#include "platform/platform_utils.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/application.h"
#include "framework/time_util.h"
#include "platform/testing/game_fixture.h"

namespace bm {
namespace {

using nlohmann::json;
using PU = PlatformUtils;

// The Of overloads bring the wrappers' return types to json. bool and int are kept apart because
// json true and 1 do not compare equal.
json Of(bool v) {
    return v;
}
json Of(int v) {
    return v;
}
// Times need their own overload: a 64-bit value would otherwise be ambiguous between bool and int.
json Of(std::int64_t v) {
    return v;
}
json Of(const std::string& v) {
    return v;
}
// A missing text becomes null, so it stays distinct from a text without characters.
json Of(const std::optional<std::string>& v) {
    return v ? json(*v) : json(nullptr);
}
json Of(const std::optional<User>& u) {
    return u ? json(u->displayName) : json(nullptr);
}

// Adapts a wrapper with a result to the table's call signature. f is copied into the closure,
// since the rows outlive the function that builds them.
template <class F>
std::function<json()> Returns(F f) {
    return [f] { return Of(f()); };
}
// For wrappers without a result: null is returned so that the same comparison works, with none in
// the fallback and scripted columns.
template <class F>
std::function<json()> Does(F f) {
    return [f] {
        f();
        return json(nullptr);
    };
}

const json kTenEmpty = json::array({"", "", "", "", "", "", "", "", "", ""});

json ConfigArgs(const char* force) {
    json a = kTenEmpty;
    a.push_back(force);
    return a;
}

// One table line. fallback and scripted are compared with the call's result, args and answer with
// the call log. Json comparison is strict about kind, so the number 1 that SetIsNotificationOn
// sends and the text "1" that ShowGameCenter sends need different entries.
struct Row {
    const char* wrapper;
    std::function<json()> call;
    json fallback;    // what it gives without an Android side
    const char* cls;  // short Java class name; null for wrappers that call no Java method
    const char* method;
    json args;      // arguments sent
    json answer;    // the scripted Java answer
    json scripted;  // what the wrapper then returns
};

// Every wrapper, with its fallback, the Java call it makes and what it makes of an answer.
std::vector<Row> Rows(const std::string& persistent) {
    const std::string shots = persistent + "/StreamingAssets/ScreenShotImage";
    // Short class names are enough: the script takes them, and the log check cuts the package off
    // before comparing.
    const char* A = "KorvelPlayerActivity";
    const char* U = "Utility";
    // null stands for a call that returns nothing, for an absent optional and for a row with no
    // scripted answer.
    const json none = nullptr;
    // An empty argument list has to be written as json::array(); a bare {} would make null, which
    // is not equal to an empty array.
    const json e = json::array();
    // clang-format off
    return {
        // Store.
        {"BuyInk", Does([] { PU::BuyInk("coin_pack_5"); }), none, A, "buyInk", {"coin_pack_5", "0"}, none, none},
        {"PayRemoveAds", Does(PU::PayRemoveAds), none, A, "payRemoveAds", {"0"}, none, none},
        {"PaySuperiorBundle", Does(PU::PaySuperiorBundle), none, A, "paySuperiorBundle", {"0"}, none, none},
        {"PayNoAds", Does(PU::PayNoAds), none, A, "payNoAds", {"0"}, none, none},
        {"PayShopSuperiorBundle", Does(PU::PayShopSuperiorBundle), none, A, "payShopSuperiorBundle", {"0"}, none, none},
        {"PaySubscription", Does(PU::PaySubscription), none, A, "paySubscription", {"0"}, none, none},
        {"RestorePurchases", Does(PU::RestorePurchases), none, A, "restorePurchases", e, none, none},
        // Entitlements and switches.
        {"IsAdFreeUser", Returns(PU::IsAdFreeUser), false, A, "getRemoveAdsUnlocked", e, true, true},
        {"IsSuperiorBundleUnlocked", Returns(PU::IsSuperiorBundleUnlocked), false, A, "isSuperiorBundleUnlocked", e, true, true},
        {"IsWeeklySubscribeUnlocked", Returns(PU::IsWeeklySubscribeUnlocked), false, A, "isWeeklySubscribeUnlocked", e, true, true},
        {"IsHideStickmanStage", Returns(PU::IsHideStickmanStage), false, A, "isHideStickmanStage", e, true, true},
        {"IsHideFloatHintFuncOn", Returns(PU::IsHideFloatHintFuncOn), false, A, "isHideFloatHintFuncOn", e, true, true},
        {"IsHideFlyPigFuncOn", Returns(PU::IsHideFlyPigFuncOn), false, A, "isHideFlyPigFuncOn", e, true, true},
        {"IsSuperBundleGuideShow", Returns(PU::IsSuperBundleGuideShow), false, A, "isSuperBundleGuideShow", e, true, true},
        {"SetSuperBundleGuideShow", Does(PU::SetSuperBundleGuideShow), none, A, "setSuperBundleGuideShow", e, none, none},
        {"IsShowVIPFeatures", Returns(PU::IsShowVIPFeatures), false, nullptr, nullptr, e, none, false},
        // Remote configuration.
        {"getConfigString()", Returns([] { return PU::getConfigString(); }), none, A, "getConfigString", ConfigArgs("0"), "{\"a\":1}", "{\"a\":1}"},
        {"getConfigString(1)", Returns([] { return PU::getConfigString(1); }), none, A, "getConfigString", ConfigArgs("1"), "{\"a\":1}", "{\"a\":1}"},
        {"IsFucEnableByRemoteKey", Returns([] { return PU::IsFucEnableByRemoteKey("k"); }), false, "RemoteConfigHelper", "isKeyEnable", {"k"}, true, true},
        {"GetValueByRemoteKey", Returns([] { return PU::GetValueByRemoteKey("k", 7); }), 7, "RemoteConfigHelper", "getValueByKey", {"k"}, 42, 42},
        // Analytics.
        {"ReportEvent", Does([] { PU::ReportEvent("sync", "save", "click"); }), none, "AnalyticsHelper", "sendEvents", {"sync", "save", "click"}, none, none},
        {"ReportRealTimeEvent", Does([] { PU::ReportRealTimeEvent("welback", "show", ""); }), none, "AnalyticsHelper", "sendRealTimeEvents", {"welback", "show", ""}, none, none},
        {"ReportEventByFireBase", Does([] { PU::ReportEventByFireBase("ev", "{\"x\":1}"); }), none, "FirebaseAnalyticsHelper", "sendEvent", {"ev", "{\"x\":1}"}, none, none},
        {"RecordAppEvent", Does([] { PU::RecordAppEvent("fb_mobile_rate"); }), none, A, "logEvent", {"fb_mobile_rate"}, none, none},
        // Launch source, notifications, welcome back.
        {"IsFromHintVideoNotify", Returns(PU::IsFromHintVideoNotify), false, A, "isHintVideoNotify", e, true, true},
        {"IsFromVideoLikeNotify", Returns(PU::IsFromVideoLikeNotify), false, A, "isVideoLikeNotify", e, true, true},
        {"GetVideoLikeNotifyDisplayLevel", Returns(PU::GetVideoLikeNotifyDisplayLevel), 0, A, "getLevelFromVideoLikeNotify", e, 42, 42},
        {"IsFromStickManNotify", Returns(PU::IsFromStickManNotify), false, A, "isStickManNotify", e, true, true},
        {"IsFromSuperBundleNotify", Returns(PU::IsFromSuperBundleNotify), false, A, "isFromSuperBundleNotify", e, true, true},
        {"IsFromChallengeNotify", Returns(PU::IsFromChallengeNotify), false, A, "isChallengeNotify", e, true, true},
        {"IsFromRewardNotify", Returns(PU::IsFromRewardNotify), false, A, "isFromRewardNotify", e, true, true},
        {"GetRewardNotifyTag", Returns(PU::GetRewardNotifyTag), "", A, "getRewardNotifyTag", e, "coin", "coin"},
        {"IsNotificationOn", Returns(PU::IsNotificationOn), true, A, "isNotificationOn", e, false, false},
        {"SetIsNotificationOn", Does([] { PU::SetIsNotificationOn(true); }), none, A, "setIsNotificationOn", {1}, none, none},
        {"RequestNotificationOnLevelStart", Does([] { PU::RequestNotificationOnLevelStart(5); }), none, nullptr, nullptr, e, none, none},
        {"RequestNotification", Does(PU::RequestNotification), none, nullptr, nullptr, e, none, none},
        {"getLoginRewardStar", Returns(PU::getLoginRewardStar), 0, A, "getLoginRewardStars", e, 42, 42},
        {"recordLoginRewardShown", Does(PU::recordLoginRewardShown), none, A, "recordWelcomeBack", e, none, none},
        {"GetLastQuitTime", Returns(PU::GetLastQuitTime), std::int64_t{1699999400}, U, "GetLastQuitTime", e, std::int64_t{1700000123999}, std::int64_t{1700000123}},
        {"SetNextWelcomeBackMaxFans", Does([] { PU::SetNextWelcomeBackMaxFans("1,234"); }), none, U, "SetNextWelcomeBackMaxFans", {"1,234"}, none, none},
        // Account.
        {"Login", Does(PU::Login), none, "VIPSubs", "ILogin", e, none, none},
        {"GetUser", Returns(PU::GetUser), none, "VIPSubs", "IGetUser", e, "{\"displayName\":\"Ann\",\"extra\":1}", "Ann"},
        {"CheckVIP", Returns(PU::CheckVIP), false, "VIPSubs", "ICheckVIP", e, true, true},
        // Sharing, videos, community.
        {"ShowGameCenter", Does([] { PU::ShowGameCenter(true, 12, false, "a.png", "b.mp4", 30); }), none, A, "showSheet", {"1", "12", "12", "0", "a.png", "b.mp4", "30", "12"}, none, none},
        {"UploadVideo", Does([] { PU::UploadVideo("b.mp4", 12, true, 30, 3); }), none, A, "uploadVideo", {"b.mp4", "12", "1", "30", "3"}, none, none},
        {"DeleteSharedVideoFile", Does([] { PU::DeleteSharedVideoFile("b.mp4"); }), none, A, "deleteVideo", {"b.mp4"}, none, none},
        {"ClearVideoCacheFile", Does(PU::ClearVideoCacheFile), none, A, "clearVideoCacheFile", e, none, none},
        {"IsDeviceEnableRecord", Returns(PU::IsDeviceEnableRecord), false, A, "isEnableRecord", e, true, true},
        {"GetTopPlayListString", Returns([] { return PU::GetTopPlayListString(12); }), "", A, "getTopPlayList", {12}, "[]", "[]"},
        {"RecordVideoViewCount", Does([] { PU::RecordVideoViewCount(9); }), none, A, "recordVideoViewCount", {9}, none, none},
        {"ShareApp", Does(PU::ShareApp), none, A, "shareApp", e, none, none},
        // Folders.
        {"GetCachedPath", Returns(PU::GetCachedPath), persistent, A, "getDataFilesDir", e, "/d", "/d"},
        {"GetPassedImageSavePath", Returns(PU::GetPassedImageSavePath), shots, A, "getPassedImageSavePath", e, "/p", "/p"},
        {"GetImageSavePath", Returns(PU::GetImageSavePath), shots, A, "getImageSavePath", e, "/i", "/i"},
        {"GetVideoSavePath", Returns(PU::GetVideoSavePath), persistent + "/StreamingAssets/Video", A, "getVideoSavePath", e, "/v", "/v"},
        {"GetImageCachePath", Returns(PU::GetImageCachePath), "", A, "getImageCachePath", e, "/c", "/c"},
        // Device, app, store page.
        {"GetAppName", Returns(PU::GetAppName), "Brightmoss", A, "getAppName", e, "Other", "Other"},
        {"GetVersionName", Returns(PU::GetVersionName), "", A, "getVersionName", e, "1.2", "1.2"},
        {"showToastAndroid", Does([] { PU::showToastAndroid("hi"); }), none, A, "showToast", {"hi"}, none, none},
        {"showToastNoAds", Does(PU::showToastNoAds), none, A, "showToast", {"Ads is not available, try again later."}, none, none},
        {"performHapticFeedback", Does(PU::performHapticFeedback), none, A, "performHapticFeedback", e, none, none},
        {"ContactUs", Does(PU::ContactUs), none, A, "sendFeedback", e, none, none},
        {"RateUs", Does(PU::RateUs), none, A, "rateUs", e, none, none},
        {"RecordGameWinForRating", Does(PU::RecordGameWinForRating), none, U, "recordRatingTriggerEventTimes", e, none, none},
        {"ShowRatingIfNecessary", Returns(PU::ShowRatingIfNecessary), false, U, "ratingUsOnTrigger", e, true, true},
        {"IsAppInstalled", Returns([] { return PU::IsAppInstalled("pkg"); }), false, U, "isAppInstalled", {"pkg"}, true, true},
        {"OpenInMarket", Returns([] { return PU::OpenInMarket("pkg"); }), false, U, "openInMarket", {"pkg"}, true, true},
        {"TrackTrVideoAdClickLog", Does([] { PU::TrackTrVideoAdClickLog("id", "pkg"); }), none, U, "trackTrVideoAdClickLog", {"id", "pkg"}, none, none},
        {"GetReferKeyword", Returns(PU::GetReferKeyword), none, nullptr, nullptr, e, none, none},
        {"GetBuildNumber", Returns(PU::GetBuildNumber), 0, nullptr, nullptr, e, none, 0},
        // Progress told to the Java side.
        {"RecordMaxPassedLevel", Does([] { PU::RecordMaxPassedLevel(5); }), none, A, "recordMaxPassedLevel", {5}, none, none},
        {"RecordMaxLevelCount", Does([] { PU::RecordMaxLevelCount(100); }), none, A, "recordMaxLevelCount", {100}, none, none},
        {"RecordCoinVolume", Does([] { PU::RecordCoinVolume(250); }), none, A, "recordCoinVolume", {250}, none, none},
        {"RecordCostCoin", Does(PU::RecordCostCoin), none, A, "recordCostCoin", e, none, none},
        {"RecordUseNewBall", Does(PU::RecordUseNewBall), none, A, "recordUseNewBall", e, none, none},
        {"RecordCurLevelFailureTimes", Does([] { PU::RecordCurLevelFailureTimes(7); }), none, A, "recordCurLevelFailureTimes", {7}, none, none},
        {"ResetCurLevelRetryTimes", Does(PU::ResetCurLevelRetryTimes), none, A, "resetCurLevelRetryTimes", e, none, none},
        {"RecordNone3StarPassedLevel", Does([] { PU::RecordNone3StarPassedLevel("[1]"); }), none, A, "recordNone3StarPassedLevel", {"[1]"}, none, none},
        {"RecordPassedLevelInfos", Does([] { PU::RecordPassedLevelInfos("{}"); }), none, A, "recordPassedLevelInfos", {"{}"}, none, none},
        {"IsNextDay", Returns(PU::IsNextDay), false, A, "isNextDay", e, true, true},
        {"RecordOpenChallenge", Does(PU::RecordOpenChallenge), none, A, "recordOpenChallenge", e, none, none},
        {"IsOpenChallenge", Returns(PU::IsOpenChallenge), false, A, "isOpenChallenge", e, true, true},
        {"RecordLastPlayChalllengeTime", Does(PU::RecordLastPlayChalllengeTime), none, A, "recordLastPlayChalllengeTime", e, none, none},
        {"SetPassAllChallengeLevel", Does(PU::SetPassAllChallengeLevel), none, A, "setPassAllChallengeLevel", {1}, none, none},
    };
    // clang-format on
}

class PlatformUtilsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Pins now to 1700000000 seconds, from which the GetLastQuitTime row derives its fallback:
        // 1700000000 - 600 = 1699999400.
        TimeUtil::SetClock([] { return std::int64_t{1700000000000}; });
        // As before the game data starts, whatever an earlier test in this process started:
        // levels known by their order, and no remote read for the verification switch.
        PlatformUtils::SetLevelNaming({});
        PlatformUtils::SetPurchaseVerification({});
    }
    // The call log lines written since the mark.
    std::vector<json> CallsSince(size_t mark) {
        // Calls() gives the whole log, so the part before the mark is cut off; with a mark of 3
        // and five lines, the last two remain. The min keeps the iterator inside the list when the
        // log is shorter than the mark, which then gives no lines.
        auto all = Calls();
        return {all.begin() + static_cast<long>(std::min(mark, all.size())), all.end()};
    }
};

// No Android side is started in this test, so each wrapper finds its class unbound and must give
// the fallback from the table.
TEST_F(PlatformUtilsTest, EveryWrapperGivesItsFallbackWithoutAnAndroidSide) {
    for (auto& row : Rows(Application::persistentDataPath())) {
        SCOPED_TRACE(row.wrapper);
        size_t mark = Calls().size();
        EXPECT_EQ(row.call(), row.fallback);
        auto calls = CallsSince(mark);
        if (!row.method) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        // The log tells what the game wanted to ask and that no class was there to answer.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0]["method"], row.method);
        EXPECT_EQ(calls[0]["args"], row.args);
        EXPECT_EQ(calls[0]["bound"], false);
    }
}

// Runs the same table against a bound Android side and checks both ends of each call: what was
// sent to Java and what the wrapper made of the answer.
TEST_F(PlatformUtilsTest, EveryWrapperReturnsTheScriptedAnswerAndIsLogged) {
    auto rows = Rows(Application::persistentDataPath());
    json answers = json::array();
    // Rows with a null answer are left out of the script: void calls and wrappers that call no
    // Java method. Both getConfigString rows add an entry for the same method, which does no harm
    // because their answers are equal.
    for (auto& row : rows)
        if (row.method && !row.answer.is_null())
            answers.push_back({{"class", row.cls}, {"method", row.method}, {"answer", row.answer}});
    StartScript(json{{"answers", answers}}.dump());
    for (auto& row : rows) {
        SCOPED_TRACE(row.wrapper);
        size_t mark = Calls().size();
        // The result is compared with scripted, not answer, since some wrappers convert:
        // 1700000123999 ms comes back as 1700000123 s, and GetUser's text comes back as the
        // display name.
        EXPECT_EQ(row.call(), row.scripted);
        auto calls = CallsSince(mark);
        if (!row.method) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        // The log holds the full class name; everything up to the last dot is dropped, so
        // a.b.Utility becomes Utility. Without a dot rfind gives npos, npos + 1 wraps to 0 and the
        // whole name is compared.
        EXPECT_EQ(calls[0]["class"].get<std::string>().substr(
                      calls[0]["class"].get<std::string>().rfind('.') + 1),
                  row.cls);
        EXPECT_EQ(calls[0]["method"], row.method);
        EXPECT_EQ(calls[0]["args"], row.args);
        // The log keeps the raw answer, before any conversion by the wrapper. For rows without an
        // answer both sides are null.
        EXPECT_EQ(calls[0]["answer"], row.answer);
        // Uses contains because operator[] on a json object adds a missing key instead of
        // reporting it.
        EXPECT_FALSE(calls[0].contains("bound"));
    }
}

// Separates three sources of a value: the script, the default desktop answers, and an empty answer
// from a bound class. The last is not the same as a wrapper's fallback, which is for unbound
// classes.
TEST_F(PlatformUtilsTest, UnscriptedCallsAreAnsweredTheDesktopWayUnlessTheScriptSaysNone) {
    StartScript(R"({"answers": [{"class": "KorvelPlayerActivity", "method": "getVersionName",
                                 "answer": "9.9"}]})");
    EXPECT_EQ(PU::GetVersionName(), "9.9");
    EXPECT_EQ(PU::GetAppName(), "Brightmoss");
    // Unlike the app name, this differs from the wrapper's fallback, so it proves that the desktop
    // side gave the answer.
    EXPECT_EQ(PU::GetVideoSavePath(), (DataDir() / "videos").string());
    StartScript(R"({"otherCalls": "none"})");
    EXPECT_EQ(PU::GetAppName(), "");  // bound, and the Java side answers no text
    // Both this and the next value differ from the fallbacks, true and 7: a bound class with no
    // answer gives false and 0.
    EXPECT_FALSE(PU::IsNotificationOn());
    EXPECT_EQ(PU::GetValueByRemoteKey("k", 7), 0);
}

// Runs once with the Android side off and once with the desktop one; the log line must not depend
// on a class being bound.
TEST_F(PlatformUtilsTest, ReportEventWritesItsLogLineInEveryMode) {
    for (auto mode : {android::Mode::Off, android::Mode::Desktop}) {
        StartAndroidSide(mode);
        ClearLogs();
        PU::ReportEvent("sync", "save", "click");
        EXPECT_TRUE(Logged("Analytics.SE: sync,save,click"));
        PU::ReportRealTimeEvent("sync", "save", "click");
        PU::ReportEventByFireBase("sync", "{}");
        EXPECT_EQ(logs().size(), 1u) << "only category events write the line";
    }
}

// Utility is third in the binding order, so the activity and remote configuration before it stay
// usable, while analytics and VIP after it are absent although the script has entries for them.
TEST_F(PlatformUtilsTest, AClassThatFailsToBindLeavesTheEarlierOnesBound) {
    StartScript(R"({"unbound": ["org.vellumtide.play.util.Utility"], "answers": [
        {"class": "KorvelPlayerActivity", "method": "getAppName", "answer": "Bound"},
        {"class": "RemoteConfigHelper", "method": "getValueByKey", "answer": 3},
        {"class": "AnalyticsHelper", "method": "sendEvents"},
        {"class": "VIPSubs", "method": "ICheckVIP", "answer": true}]})");
    EXPECT_EQ(PU::GetAppName(), "Bound");
    EXPECT_EQ(PU::GetValueByRemoteKey("k", 9), 3);
    EXPECT_FALSE(PU::ShowRatingIfNecessary());  // Utility itself
    EXPECT_FALSE(PU::CheckVIP());               // bound after it: absent too
    PU::ReportEvent("a", "b", "c");
    auto calls = Calls();
    // Lines are counted from the end, so earlier ones do not matter: the last three are
    // ratingUsOnTrigger, ICheckVIP and sendEvents. The assert keeps size() - 3 from wrapping below
    // zero.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3]["method"], "ratingUsOnTrigger");
    EXPECT_EQ(calls[calls.size() - 3]["bound"], false);
    EXPECT_EQ(calls.back()["method"], "sendEvents");
    EXPECT_EQ(calls.back()["bound"], false);
}

// Reads the user first and searches the logs afterwards, so a line written while reading would be
// caught too.
TEST_F(PlatformUtilsTest, TestUserComesFromTheSettingsAndIsNeverLogged) {
    EXPECT_FALSE(UserUtils::GetTestUser());
    StartScript(R"({"settings": {"test_user":
        {"userId": "u1", "displayName": "Tester", "authCode": "SECRET-TOKEN", "isValid": true}}})");
    auto user = UserUtils::GetTestUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->displayName, "Tester");
    EXPECT_EQ(user->authCode, "SECRET-TOKEN");
    EXPECT_TRUE(user->isValid);
    for (auto& line : logs()) EXPECT_EQ(line.find("SECRET"), std::string::npos);
    // Each logged call is dumped to text as a whole, so the search covers its arguments and answer
    // and not just one field.
    for (auto& call : Calls()) EXPECT_EQ(call.dump().find("SECRET"), std::string::npos);
}

// A plain TEST, since parseUser works on text alone and needs no Android side or fixture. Missing,
// blank and malformed text give no user, and so does valid JSON that is not an object, such as
// [1].
TEST(UserUtilsTest, ParseUserIsTolerant) {
    EXPECT_FALSE(UserUtils::parseUser(std::nullopt));
    EXPECT_FALSE(UserUtils::parseUser(""));
    EXPECT_FALSE(UserUtils::parseUser("{not json"));
    EXPECT_FALSE(UserUtils::parseUser("[1]"));
    // One object covers three cases: gender is read, a number in the text field email is ignored,
    // and an unknown key does not spoil the result.
    auto u = UserUtils::parseUser(R"({"gender": 2, "email": 5, "unknown": "x"})");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gender, 2);
    EXPECT_EQ(u->email, "");  // wrong type keeps the default
}

}  // namespace
}  // namespace bm
