#pragma once
// The game's one static doorway to the app's Android side. Each wrapper calls one static Java
// method by name and returns its answer, or its fixed fallback when the Java class is not bound
// (no Android side, or a class that failed to bind), so the game runs unchanged without it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/java_class.h"
#include "platform/user.h"

namespace bm {

class PlatformUtils {
public:
    static constexpr const char* ABT_CHALLENGE_GUIDE2 = "129";
    static constexpr const char* ABT_LEVEL_TEST = "130";

    // How a level order becomes the names the Android side is told. The progress store installs
    // its rule at start-up; until then a level is known by its order alone.
    struct LevelNaming {
        std::function<std::string(int order)> analyticsName;
        std::function<int(int order)> displayNumber;
        std::function<int(int order)> realId;
    };
    static void SetLevelNaming(LevelNaming naming);
    // The purchase-verification switch sent with every purchase is a remote value the game data
    // reads; it installs its reader at start-up. Until then the switch is 0, as when absent.
    static void SetPurchaseVerification(std::function<int()> verifyIAPEnabled);

    // Store.
    static void BuyInk(const std::string& sku);
    static void PayRemoveAds();
    static void PaySuperiorBundle();
    static void PayNoAds();
    static void PayShopSuperiorBundle();
    static void PaySubscription();
    // Asks the store to restore what was bought; owned items are read anew at every use, so
    // the answer is only the store's own notice.
    static void RestorePurchases();
    // Opens a web page (the privacy policy) in the phone's browser; nothing without the
    // Android side.
    static void OpenUrl(const std::string& url);
    // Whether a purchase can be answered at all: the main activity is bound.
    static bool IsStoreAvailable();

    // Entitlements and feature switches, asked anew on every call.
    static bool IsAdFreeUser();
    static bool IsSuperiorBundleUnlocked();
    static bool IsWeeklySubscribeUnlocked();
    static bool IsHideStickmanStage();
    static bool IsHideFloatHintFuncOn();
    static bool IsHideFlyPigFuncOn();
    static bool IsSuperBundleGuideShow();
    static void SetSuperBundleGuideShow();
    static bool IsShowVIPFeatures() { return false; }

    // Remote configuration.
    static std::optional<std::string> getConfigString();
    static std::optional<std::string> getConfigString(int isForce);
    static bool IsFucEnableByRemoteKey(const std::string& key);
    static int GetValueByRemoteKey(const std::string& key, int defaultValue);

    // Analytics.
    static void ReportEvent(const std::string& category, const std::string& action,
                            const std::string& label);
    static void ReportRealTimeEvent(const std::string& category, const std::string& action,
                                    const std::string& label);
    static void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson);
    static void RecordAppEvent(const std::string& name);

    // Launch source, notifications and welcome back.
    static bool IsFromHintVideoNotify();
    static bool IsFromVideoLikeNotify();
    static int GetVideoLikeNotifyDisplayLevel();
    static bool IsFromStickManNotify();
    static bool IsFromSuperBundleNotify();
    static bool IsFromChallengeNotify();
    static bool IsFromRewardNotify();
    static std::string GetRewardNotifyTag();
    static bool IsNotificationOn();
    static void SetIsNotificationOn(bool on);
    static void RequestNotificationOnLevelStart(int /*displayLevel*/) {}
    static void RequestNotification() {}
    static int getLoginRewardStar();
    static void recordLoginRewardShown();
    // Unix seconds.
    static std::int64_t GetLastQuitTime();
    static void SetNextWelcomeBackMaxFans(const std::string& maxFansNextTime);
    // The stage's ceiling of welcome-back fans, as text. The stage installs its reader at
    // start-up; until then the ceiling reads "0", as without a stage in the scene.
    static void SetWelcomeBackMaxFansSource(std::function<std::string()> source);
    // Tells the Android side that ceiling for the next welcome back.
    static void RecordNextWelcomeBackMaxFans();

    // Account login.
    static void Login();
    static std::optional<User> GetUser();
    static bool CheckVIP();

    // Sharing, gameplay videos and community.
    static void ShowGameCenter(bool isShowLocalVideo, int level, bool isWin,
                               const std::string& imgPath, const std::string& videoPath, int ink);
    static void UploadVideo(const std::string& videoPath, int level, bool isWin, int ink,
                            int starNum);
    static void DeleteSharedVideoFile(const std::string& videoPath);
    static void ClearVideoCacheFile();
    static bool IsDeviceEnableRecord();
    static void PlayVideo(const std::string& videoPath);
    static std::string GetTopPlayListString(int level);
    static void RecordVideoViewCount(int id);
    static void ShareApp();

    // Folders.
    static std::string GetCachedPath();
    static std::string GetPassedImageSavePath();
    static std::string GetImageSavePath();
    static std::string GetVideoSavePath();
    static std::string GetImageCachePath();

    // Device, app, store page and other apps.
    static std::string GetAppName();
    static std::string GetVersionName();
    static void showToastAndroid(const std::string& msg);
    static void showToastNoAds();
    static void performHapticFeedback();
    static void ContactUs();
    static void RateUs();
    static void RecordGameWinForRating();
    static bool ShowRatingIfNecessary();
    static bool IsAppInstalled(const std::string& pkg_appStoreId);
    static bool OpenInMarket(const std::string& pkg_appStoreId);
    static void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg);
    static std::optional<std::string> GetReferKeyword() { return std::nullopt; }
    static int GetBuildNumber() { return buildNumber; }

    // Player progress told to the Java side.
    static void RecordMaxPassedLevel(int level);
    static void RecordMaxLevelCount(int count);
    static void RecordCoinVolume(int coin);
    static void RecordCostCoin();
    static void RecordUseNewBall();
    static void RecordCurLevelFailureTimes(int displayLevel);
    static void ResetCurLevelRetryTimes();
    static void RecordNone3StarPassedLevel(const std::string& levelList);
    static void RecordPassedLevelInfos(const std::string& info);
    static bool IsNextDay();
    static void RecordOpenChallenge();
    static bool IsOpenChallenge();
    static void RecordLastPlayChalllengeTime();
    static void SetPassAllChallengeLevel();

private:
    // Binds the eight classes on first use, and again after the Android side was restarted.
    static void Bind();
    static JavaTarget Activity();
    static JavaTarget RemoteConfig();
    static JavaTarget Utility();
    static JavaTarget Analytics();
    static JavaTarget Firebase();
    static JavaTarget Vip();

    static inline std::optional<JavaClass> activityClass;
    static inline std::optional<JavaClass> remoteConfigHelper;
    static inline std::optional<JavaClass> androidUtility;
    static inline std::optional<JavaClass> analyticsHelperClass;
    static inline std::optional<JavaClass> firebaseAnalyticsHelperClass;
    static inline std::optional<JavaClass> levelReplaceClass;
    static inline std::optional<JavaClass> fbAppEventUtil;
    static inline std::optional<JavaClass> vipSubs;
    static inline int buildNumber = 0;
    static inline int boundGeneration = -1;
};

}  // namespace bm
