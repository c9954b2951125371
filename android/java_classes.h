#pragma once
// The Java classes of the app's Android side, by the names the game binds them with.

namespace bm::android {

inline constexpr const char* kActivityClass = "org.vellumtide.play.KorvelPlayerActivity";
inline constexpr const char* kRemoteConfigClass = "org.vellumtide.play.config.RemoteConfigHelper";
inline constexpr const char* kUtilityClass = "org.vellumtide.play.util.Utility";
inline constexpr const char* kAnalyticsClass = "org.vellumtide.play.analytics.AnalyticsHelper";
inline constexpr const char* kFirebaseClass =
    "org.vellumtide.play.analytics.FirebaseAnalyticsHelper";
inline constexpr const char* kLevelBridgeClass = "org.vellumtide.play.adbridge.LevelBridge";
inline constexpr const char* kAppEventsClass = "org.vellumtide.play.util.AppEventsUtil";
inline constexpr const char* kVipClass = "org.vellumtide.play.vip.VIPSubs";
inline constexpr const char* kAdBridgeClass = "org.vellumtide.play.adbridge.KorvelAdBridge";

// Scene object names under which the Android side finds the bridge components.
inline constexpr const char* kAdBridgeObject = "AndroidAdBridge";
inline constexpr const char* kPaymentObject = "PaymentController";
inline constexpr const char* kDataSyncObject = "DataSyncMonitor";

}  // namespace bm::android
