/*
 * Passes the game's questions and notices to static Java methods: an accessor such as Activity()
 * makes sure the classes are bound, then Tell sends a notice, while AskBool, AskInt, AskLong and
 * AskText bring back an answer or the fallback given as last argument. The bound handles are
 * static and shared by the wrappers, and Bind renews them when the Android side's generation
 * changes. Three installed functions, for level naming, purchase verification and the welcome-back
 * ceiling, supply game values that this layer does not read itself; each has a default until it is
 * installed.
 */
#include "platform/platform_utils.h"

#include "android/android_side.h"
#include "android/java_classes.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/time_util.h"
#include "platform/video_player_dialog.h"

namespace bm {

using android::JavaArgs;
namespace cls = android;

namespace {

// Kept as a function-local static, so it is built on first use and an installer may run at any
// point of start-up. The reference lets SetLevelNaming replace the whole rule set while the
// helpers below read the current one.
PlatformUtils::LevelNaming& Naming() {
    static PlatformUtils::LevelNaming naming;
    return naming;
}

// Each of the three rules is optional on its own. With none installed, order 12 becomes the text
// "12" here, and 12 for both the display number and the real id.
std::string AnalyticsName(int order) {
    return Naming().analyticsName ? Naming().analyticsName(order) : std::to_string(order);
}
int DisplayNumber(int order) {
    return Naming().displayNumber ? Naming().displayNumber(order) : order;
}
int RealId(int order) {
    return Naming().realId ? Naming().realId(order) : order;
}

std::function<std::string()>& WelcomeBackMaxFans() {
    static std::function<std::string()> source;
    return source;
}

// The share and upload calls take switches as the texts "1" and "0", not as Java booleans.
std::string Flag(bool value) {
    return value ? "1" : "0";
}

std::function<int()>& Verification() {
    static std::function<int()> verification;
    return verification;
}

// Sent as decimal text with every purchase.
std::string VerifyFlag() {
    // The reader runs again for every purchase, so a changed remote value counts from the next
    // purchase on.
    return std::to_string(Verification() ? Verification()() : 0);
}

std::string PersistentPath() {
    return Application::persistentDataPath();
}

}  // namespace

void PlatformUtils::SetLevelNaming(LevelNaming naming) {
    Naming() = std::move(naming);
}

void PlatformUtils::SetPurchaseVerification(std::function<int()> verifyIAPEnabled) {
    Verification() = std::move(verifyIAPEnabled);
}

void PlatformUtils::Bind() {
    // The generation is noted before binding starts, so classes that fail to bind are not tried
    // again on every call, only after the next change of generation.
    if (boundGeneration == android::AndroidSide::generation()) return;
    boundGeneration = android::AndroidSide::generation();
    // Handles and names are parallel arrays matched by index, so a class added to one must be
    // added at the same place in the other. The order also decides which classes survive a
    // failure, since the loop stops at the first one.
    std::optional<JavaClass>* handles[] = {&activityClass,
                                           &remoteConfigHelper,
                                           &androidUtility,
                                           &analyticsHelperClass,
                                           &firebaseAnalyticsHelperClass,
                                           &levelReplaceClass,
                                           &fbAppEventUtil,
                                           &vipSubs};
    const char* names[] = {cls::kActivityClass,  cls::kRemoteConfigClass, cls::kUtilityClass,
                           cls::kAnalyticsClass, cls::kFirebaseClass,     cls::kLevelBridgeClass,
                           cls::kAppEventsClass, cls::kVipClass};
    // All handles are cleared first because the loop may stop early; otherwise the later ones
    // would still hold classes from the previous generation.
    for (auto* h : handles) h->reset();
    // One guard over all eight: the first class that fails leaves it and every later one absent.
    for (size_t i = 0; i < std::size(handles); ++i) {
        *handles[i] = JavaClass::Bind(names[i]);
        // For example, if the third class, androidUtility, fails, activityClass and
        // remoteConfigHelper stay bound while the analytics, Firebase and VIP wrappers give their
        // fallbacks along with the utility ones.
        if (!*handles[i]) break;
    }
}

// The accessors bind before handing out a handle, so a wrapper that goes through them needs no
// set-up call and picks up a restarted Android side by itself. The class name goes along even when
// the handle is absent.
JavaTarget PlatformUtils::Activity() {
    Bind();
    return {activityClass, cls::kActivityClass};
}
JavaTarget PlatformUtils::RemoteConfig() {
    Bind();
    return {remoteConfigHelper, cls::kRemoteConfigClass};
}
JavaTarget PlatformUtils::Utility() {
    Bind();
    return {androidUtility, cls::kUtilityClass};
}
JavaTarget PlatformUtils::Analytics() {
    Bind();
    return {analyticsHelperClass, cls::kAnalyticsClass};
}
JavaTarget PlatformUtils::Firebase() {
    Bind();
    return {firebaseAnalyticsHelperClass, cls::kFirebaseClass};
}
JavaTarget PlatformUtils::Vip() {
    Bind();
    return {vipSubs, cls::kVipClass};
}

// Store.
bool PlatformUtils::IsStoreAvailable() {
    // The activity is first in the binding order, so a later class that fails does not make the
    // store unavailable.
    Bind();
    return activityClass.has_value();
}
void PlatformUtils::BuyInk(const std::string& sku) {
    Tell(Activity(), "buyInk", {sku, VerifyFlag()});
}
void PlatformUtils::PayRemoveAds() {
    Tell(Activity(), "payRemoveAds", {VerifyFlag()});
}
void PlatformUtils::PaySuperiorBundle() {
    Tell(Activity(), "paySuperiorBundle", {VerifyFlag()});
}
void PlatformUtils::RestorePurchases() {
    Tell(Activity(), "restorePurchases", {});
}
void PlatformUtils::OpenUrl(const std::string& url) {
    Tell(Activity(), "openUrl", {url});
}
void PlatformUtils::PayNoAds() {
    Tell(Activity(), "payNoAds", {VerifyFlag()});
}
void PlatformUtils::PayShopSuperiorBundle() {
    Tell(Activity(), "payShopSuperiorBundle", {VerifyFlag()});
}
void PlatformUtils::PaySubscription() {
    Tell(Activity(), "paySubscription", {VerifyFlag()});
}

// Entitlements and feature switches.
bool PlatformUtils::IsAdFreeUser() {
    return AskBool(Activity(), "getRemoveAdsUnlocked", {}, false);
}
bool PlatformUtils::IsSuperiorBundleUnlocked() {
    return AskBool(Activity(), "isSuperiorBundleUnlocked", {}, false);
}
bool PlatformUtils::IsWeeklySubscribeUnlocked() {
    return AskBool(Activity(), "isWeeklySubscribeUnlocked", {}, false);
}
bool PlatformUtils::IsHideStickmanStage() {
    return AskBool(Activity(), "isHideStickmanStage", {}, false);
}
bool PlatformUtils::IsHideFloatHintFuncOn() {
    return AskBool(Activity(), "isHideFloatHintFuncOn", {}, false);
}
bool PlatformUtils::IsHideFlyPigFuncOn() {
    return AskBool(Activity(), "isHideFlyPigFuncOn", {}, false);
}
bool PlatformUtils::IsSuperBundleGuideShow() {
    return AskBool(Activity(), "isSuperBundleGuideShow", {}, false);
}
void PlatformUtils::SetSuperBundleGuideShow() {
    Tell(Activity(), "setSuperBundleGuideShow", {});
}

// Remote configuration.
std::optional<std::string> PlatformUtils::getConfigString() {
    return getConfigString(0);
}
std::optional<std::string> PlatformUtils::getConfigString(int isForce) {
    // The Java method gets eleven arguments: ten with the same filler text and then the flag as
    // decimal text, so getConfigString(1) ends with "1".
    JavaArgs args(10, std::string());
    args.emplace_back(std::to_string(isForce));
    return AskText(Activity(), "getConfigString", args, std::nullopt);
}
bool PlatformUtils::IsFucEnableByRemoteKey(const std::string& key) {
    return AskBool(RemoteConfig(), "isKeyEnable", {key}, false);
}
int PlatformUtils::GetValueByRemoteKey(const std::string& key, int defaultValue) {
    // The default counts only while the class is unbound. A bound class that has no answer yields
    // 0, even when defaultValue is 7.
    return AskInt(RemoteConfig(), "getValueByKey", {key}, defaultValue);
}

// Analytics.
void PlatformUtils::ReportEvent(const std::string& category, const std::string& action,
                                const std::string& label) {
    Tell(Analytics(), "sendEvents", {category, action, label});
    // Written whether or not the class is bound, and only for this kind of event; the log test
    // counts on one line for each call.
    Log::Info("Analytics.SE: " + category + "," + action + "," + label);
}
void PlatformUtils::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                        const std::string& label) {
    Tell(Analytics(), "sendRealTimeEvents", {category, action, label});
}
void PlatformUtils::ReportEventByFireBase(const std::string& eventName,
                                          const std::string& paramsJson) {
    Tell(Firebase(), "sendEvent", {eventName, paramsJson});
}
void PlatformUtils::RecordAppEvent(const std::string& name) {
    Tell(Activity(), "logEvent", {name});
}

// Launch source, notifications and welcome back.
bool PlatformUtils::IsFromHintVideoNotify() {
    return AskBool(Activity(), "isHintVideoNotify", {}, false);
}
bool PlatformUtils::IsFromVideoLikeNotify() {
    return AskBool(Activity(), "isVideoLikeNotify", {}, false);
}
int PlatformUtils::GetVideoLikeNotifyDisplayLevel() {
    return AskInt(Activity(), "getLevelFromVideoLikeNotify", {}, 0);
}
bool PlatformUtils::IsFromStickManNotify() {
    return AskBool(Activity(), "isStickManNotify", {}, false);
}
bool PlatformUtils::IsFromSuperBundleNotify() {
    return AskBool(Activity(), "isFromSuperBundleNotify", {}, false);
}
bool PlatformUtils::IsFromChallengeNotify() {
    return AskBool(Activity(), "isChallengeNotify", {}, false);
}
bool PlatformUtils::IsFromRewardNotify() {
    return AskBool(Activity(), "isFromRewardNotify", {}, false);
}
std::string PlatformUtils::GetRewardNotifyTag() {
    return AskText(Activity(), "getRewardNotifyTag", {}, "").value_or("");
}
bool PlatformUtils::IsNotificationOn() {
    // Unlike the other yes-or-no questions here, this one falls back to true: without an Android
    // side notifications count as on.
    return AskBool(Activity(), "isNotificationOn", {}, true);
}
void PlatformUtils::SetIsNotificationOn(bool on) {
    // Sent as the number 1 or 0, unlike Flag(), which makes text.
    Tell(Activity(), "setIsNotificationOn", {on ? 1 : 0});
}
int PlatformUtils::getLoginRewardStar() {
    return AskInt(Activity(), "getLoginRewardStars", {}, 0);
}
void PlatformUtils::recordLoginRewardShown() {
    Tell(Activity(), "recordWelcomeBack", {});
}
std::int64_t PlatformUtils::GetLastQuitTime() {
    // Without an answer the last quit counts as ten minutes ago. The fallback is scaled to
    // milliseconds because the division below applies to it too: at 1700000000 s it is
    // 1699999400000 and comes back as 1699999400.
    std::int64_t fallbackMs = (TimeUtil::NowUnixSeconds() - 600) * 1000;
    // The Java side answers milliseconds; truncation toward zero gives Unix seconds.
    return AskLong(Utility(), "GetLastQuitTime", {}, fallbackMs) / 1000;
}
void PlatformUtils::SetNextWelcomeBackMaxFans(const std::string& maxFansNextTime) {
    Tell(Utility(), "SetNextWelcomeBackMaxFans", {maxFansNextTime});
}
void PlatformUtils::SetWelcomeBackMaxFansSource(std::function<std::string()> source) {
    WelcomeBackMaxFans() = std::move(source);
}
void PlatformUtils::RecordNextWelcomeBackMaxFans() {
    SetNextWelcomeBackMaxFans(WelcomeBackMaxFans() ? WelcomeBackMaxFans()() : "0");
}

// Account login.
void PlatformUtils::Login() {
    Tell(Vip(), "ILogin", {});
}
std::optional<User> PlatformUtils::GetUser() {
    // Without an answer parseUser gets nullopt and gives no user, so callers see the same result
    // for an unbound class and for text it cannot parse.
    return UserUtils::parseUser(AskText(Vip(), "IGetUser", {}, std::nullopt));
}
bool PlatformUtils::CheckVIP() {
    return AskBool(Vip(), "ICheckVIP", {}, false);
}

// Sharing, gameplay videos and community.
void PlatformUtils::ShowGameCenter(bool isShowLocalVideo, int level, bool isWin,
                                   const std::string& imgPath, const std::string& videoPath,
                                   int ink) {
    // The level goes out under three names: analytics name second, display number third, real id
    // last. All eight values are text, so a swapped pair would still compile. With no naming
    // installed, level 12 with a local video, not won, 30 ink, gives "1", "12", "12", "0", both
    // paths, "30", "12".
    Tell(Activity(), "showSheet",
         {Flag(isShowLocalVideo), AnalyticsName(level), std::to_string(DisplayNumber(level)),
          Flag(isWin), imgPath, videoPath, std::to_string(ink), std::to_string(RealId(level))});
}
void PlatformUtils::UploadVideo(const std::string& videoPath, int level, bool isWin, int ink,
                                int starNum) {
    Tell(Activity(), "uploadVideo",
         {videoPath, AnalyticsName(level), Flag(isWin), std::to_string(ink),
          std::to_string(starNum)});
}
void PlatformUtils::DeleteSharedVideoFile(const std::string& videoPath) {
    Tell(Activity(), "deleteVideo", {videoPath});
}
void PlatformUtils::ClearVideoCacheFile() {
    Tell(Activity(), "clearVideoCacheFile", {});
}
bool PlatformUtils::IsDeviceEnableRecord() {
    return AskBool(Activity(), "isEnableRecord", {}, false);
}
void PlatformUtils::PlayVideo(const std::string& videoPath) {
    // Plays inside the game: the path goes to the dialog as its context, and no Java method is
    // called from here.
    DialogUtil::ShowDialogWithContext(VideoPlayerDialog::kName, VideoPlayerContext(videoPath));
}
std::string PlatformUtils::GetTopPlayListString(int level) {
    // The level is sent as the caller's number, without the naming rules that UploadVideo applies.
    return AskText(Activity(), "getTopPlayList", {level}, "").value_or("");
}
void PlatformUtils::RecordVideoViewCount(int id) {
    Tell(Activity(), "recordVideoViewCount", {id});
}
void PlatformUtils::ShareApp() {
    Tell(Activity(), "shareApp", {});
}

// Folders.
std::string PlatformUtils::GetCachedPath() {
    return AskText(Activity(), "getDataFilesDir", {}, PersistentPath()).value_or("");
}
std::string PlatformUtils::GetPassedImageSavePath() {
    // Passed images and other images share one fallback folder; only the Android side can give
    // them separate ones.
    return AskText(Activity(), "getPassedImageSavePath", {},
                   PersistentPath() + "/StreamingAssets/ScreenShotImage")
        .value_or("");
}
std::string PlatformUtils::GetImageSavePath() {
    return AskText(Activity(), "getImageSavePath", {},
                   PersistentPath() + "/StreamingAssets/ScreenShotImage")
        .value_or("");
}
std::string PlatformUtils::GetVideoSavePath() {
    return AskText(Activity(), "getVideoSavePath", {}, PersistentPath() + "/StreamingAssets/Video")
        .value_or("");
}
std::string PlatformUtils::GetImageCachePath() {
    return AskText(Activity(), "getImageCachePath", {}, "").value_or("");
}

// Device, app, store page and other apps.
std::string PlatformUtils::GetAppName() {
    // The fallback covers an unbound class only; value_or covers a bound one that answers no text,
    // so callers get a plain string in both cases.
    return AskText(Activity(), "getAppName", {}, "Brightmoss").value_or("");
}
std::string PlatformUtils::GetVersionName() {
    return AskText(Activity(), "getVersionName", {}, "").value_or("");
}
void PlatformUtils::showToastAndroid(const std::string& msg) {
    Tell(Activity(), "showToast", {msg});
}
void PlatformUtils::showToastNoAds() {
    showToastAndroid("Ads is not available, try again later.");
}
void PlatformUtils::performHapticFeedback() {
    Tell(Activity(), "performHapticFeedback", {});
}
void PlatformUtils::ContactUs() {
    Tell(Activity(), "sendFeedback", {});
}
void PlatformUtils::RateUs() {
    Tell(Activity(), "rateUs", {});
}
void PlatformUtils::RecordGameWinForRating() {
    Tell(Utility(), "recordRatingTriggerEventTimes", {});
}
bool PlatformUtils::ShowRatingIfNecessary() {
    return AskBool(Utility(), "ratingUsOnTrigger", {}, false);
}
bool PlatformUtils::IsAppInstalled(const std::string& pkg_appStoreId) {
    return AskBool(Utility(), "isAppInstalled", {pkg_appStoreId}, false);
}
bool PlatformUtils::OpenInMarket(const std::string& pkg_appStoreId) {
    return AskBool(Utility(), "openInMarket", {pkg_appStoreId}, false);
}
void PlatformUtils::TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg) {
    Tell(Utility(), "trackTrVideoAdClickLog", {appId, pkg});
}

// Player progress.
void PlatformUtils::RecordMaxPassedLevel(int level) {
    Tell(Activity(), "recordMaxPassedLevel", {level});
}
void PlatformUtils::RecordMaxLevelCount(int count) {
    Tell(Activity(), "recordMaxLevelCount", {count});
}
void PlatformUtils::RecordCoinVolume(int coin) {
    Tell(Activity(), "recordCoinVolume", {coin});
}
void PlatformUtils::RecordCostCoin() {
    Tell(Activity(), "recordCostCoin", {});
}
void PlatformUtils::RecordUseNewBall() {
    Tell(Activity(), "recordUseNewBall", {});
}
void PlatformUtils::RecordCurLevelFailureTimes(int displayLevel) {
    // The number goes out as given, so a caller holding a level order must turn it into the
    // display number first.
    Tell(Activity(), "recordCurLevelFailureTimes", {displayLevel});
}
void PlatformUtils::ResetCurLevelRetryTimes() {
    Tell(Activity(), "resetCurLevelRetryTimes", {});
}
void PlatformUtils::RecordNone3StarPassedLevel(const std::string& levelList) {
    Tell(Activity(), "recordNone3StarPassedLevel", {levelList});
}
void PlatformUtils::RecordPassedLevelInfos(const std::string& info) {
    Tell(Activity(), "recordPassedLevelInfos", {info});
}
bool PlatformUtils::IsNextDay() {
    return AskBool(Activity(), "isNextDay", {}, false);
}
void PlatformUtils::RecordOpenChallenge() {
    Tell(Activity(), "recordOpenChallenge", {});
}
bool PlatformUtils::IsOpenChallenge() {
    return AskBool(Activity(), "isOpenChallenge", {}, false);
}
void PlatformUtils::RecordLastPlayChalllengeTime() {
    Tell(Activity(), "recordLastPlayChalllengeTime", {});
}
void PlatformUtils::SetPassAllChallengeLevel() {
    Tell(Activity(), "setPassAllChallengeLevel", {1});
}

}  // namespace bm
