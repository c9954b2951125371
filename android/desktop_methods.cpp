// The desktop side's answer to each Java method, by class and method name.

#include <charconv>
#include <chrono>
#include <fstream>
#include <map>

#include "android/desktop_side.h"
#include "android/url_opener.h"
#include "android/java_classes.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/resources/resources.h"

namespace bm::android {
namespace {

// A missing argument reads as empty text and an integer as its decimal digits, so handlers can
// index without checking the count.
std::string Text(const JavaArgs& args, size_t i) {
    if (i >= args.size()) return {};
    if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    return std::to_string(std::get<int>(args[i]));
}

// For what is written out as JSON: broken bytes replaced.
std::string Utf8Text(const JavaArgs& args, size_t i) {
    return ValidUtf8(Text(args, i));
}

// Text is read up to its first non-digit: "12" gives 12 and "7x" gives 7. A missing argument, or
// text that is no number or too large for an int, gives 0.
int Int(const JavaArgs& args, size_t i) {
    if (i >= args.size()) return 0;
    if (auto* n = std::get_if<int>(&args[i])) return *n;
    int n = 0;
    const std::string& s = std::get<std::string>(args[i]);
    std::from_chars(s.data(), s.data() + s.size(), n);
    return n;
}

std::string LocalDate() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A four-digit year makes ten characters, so sixteen leave room for the terminator.
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &local);
    return buf;
}

// The answer of methods that return nothing. It is already a JavaValue, so a lambda returning it
// needs no written return type; those that answer a plain bool, number or text have to name one.
const JavaValue kNone = std::monostate{};

}  // namespace

void DesktopSide::Install() {
    const char* A = "KorvelPlayerActivity";
    // The tag is a kind alone or a kind, a colon and a value. "video_like:12" matches
    // "video_like"; the colon in the test keeps a longer kind that merely starts with the same
    // letters from matching.
    auto notification = [this](const std::string& kind) {
        const std::string& tag = config_.notificationTag;
        return tag == kind || tag.rfind(kind + ":", 0) == 0;
    };
    // Everything after the first colon: "video_like:12" gives "12", and a tag without a colon
    // gives empty text. It does not look at the kind, so callers test that with notification.
    auto notificationValue = [this]() {
        auto colon = config_.notificationTag.find(':');
        return colon == std::string::npos ? std::string()
                                          : config_.notificationTag.substr(colon + 1);
    };

    // Store: a test store that always succeeds.
    On(A, "buyInk", [this](const JavaArgs& a) {
        Buy(Text(a, 0));
        return kNone;
    });
    On(A, "payRemoveAds", [this](const JavaArgs&) {
        Buy("remove_ads");
        return kNone;
    });
    On(A, "payNoAds", [this](const JavaArgs&) {
        Buy("no_ads");
        return kNone;
    });
    On(A, "paySuperiorBundle", [this](const JavaArgs&) {
        Buy("superior_bundle");
        return kNone;
    });
    On(A, "payShopSuperiorBundle", [this](const JavaArgs&) {
        Buy("shop_superior_bundle");
        return kNone;
    });
    On(A, "paySubscription", [this](const JavaArgs&) {
        Buy("week_card");
        return kNone;
    });

    // Entitlements and feature switches, from the stored switches.
    auto switchAnswer = [this](const char* key, bool fallback) {
        return
            [this, key, fallback](const JavaArgs&) -> JavaValue { return Switch(key, fallback); };
    };
    On(A, "getRemoveAdsUnlocked", switchAnswer("remove_ads", false));
    On(A, "isSuperiorBundleUnlocked", switchAnswer("superior_bundle", false));
    On(A, "isWeeklySubscribeUnlocked", switchAnswer("weekly_subscription", false));
    On(A, "isHideStickmanStage", switchAnswer("hide_stickman_stage", false));
    On(A, "isHideFloatHintFuncOn", switchAnswer("hide_float_hint", false));
    On(A, "isHideFlyPigFuncOn", switchAnswer("hide_fly_pig", false));
    On(A, "isSuperBundleGuideShow", switchAnswer("super_bundle_guide_shown", false));
    // This handler only turns the switch on; the call's arguments are ignored.
    On(A, "setSuperBundleGuideShow", [this](const JavaArgs&) {
        SetSwitch("super_bundle_guide_shown", true);
        return kNone;
    });
    On(A, "isNotificationOn", switchAnswer("notification_on", true));
    On(A, "setIsNotificationOn", [this](const JavaArgs& a) {
        // Only 1 turns notifications on. Another number, or a missing argument read as 0, turns
        // them off.
        SetSwitch("notification_on", Int(a, 0) == 1);
        return kNone;
    });
    On(A, "isOpenChallenge", switchAnswer("open_challenge", false));
    On(A, "recordOpenChallenge", [this](const JavaArgs&) {
        SetSwitch("open_challenge", true);
        return kNone;
    });
    // Asking changes the answer: the first call on a new day stores the date and says true, and a
    // second call that day says false. The very first call has no stored date, so it stores today
    // and says false.
    On(A, "isNextDay", [this](const JavaArgs&) -> JavaValue {
        std::string today = LocalDate();
        std::string last = SwitchText("last_day_checked");
        if (last != today) SetSwitch("last_day_checked", today);
        return !last.empty() && last != today;
    });

    // Remote configuration from remote_config.json in the data folder.
    On(A, "getConfigString", [this](const JavaArgs&) -> JavaValue {
        // Without a configuration text the answer is none, not an empty string.
        if (auto text = RemoteConfigText()) return *text;
        return kNone;
    });
    On("RemoteConfigHelper", "isKeyEnable", [this](const JavaArgs& a) -> JavaValue {
        // A missing key reads as false. The lookup throws on anything but a JSON object, so
        // RemoteConfig has to return one even when there is no file.
        auto v = RemoteConfig().value(Text(a, 0), nlohmann::json(false));
        // A number counts as on unless it is 0. Text does not count, so a quoted "true" reads as
        // off.
        return v.is_boolean() ? v.get<bool>() : v.is_number() && v.get<double>() != 0;
    });
    On("RemoteConfigHelper", "getValueByKey", [this](const JavaArgs& a) -> JavaValue {
        // The game does not send its default: like the Java helper, the stand-in knows the
        // defaults of the milestone thresholds, so a missing file never reads as threshold 0.
        static const std::map<std::string, int> defaults = {
            {"evt_fb_lfx", 40},  {"evt_aw_lfx", 40},  {"evt_fb_lfy", 70}, {"evt_aw_lfy", 70},
            {"evt_fb_lfz", 100}, {"evt_aw_lfz", 100}, {"evt_fb_fvi", 7},  {"evt_aw_fvi", 7},
            {"evt_fb_cvi", 4},   {"evt_aw_cvi", 4},   {"evt_fb_hsi", 7},  {"evt_aw_hsi", 7},
            {"evt_fb_ltv", 100}, {"evt_aw_ltv", 100}};
        auto known = defaults.find(Text(a, 0));
        // A key outside the table falls back to 0.
        int fallback = known == defaults.end() ? 0 : known->second;
        auto v = RemoteConfig().value(Text(a, 0), nlohmann::json(fallback));
        // Fractions are cut off, so 7.9 gives 7. A value of another type, such as a quoted "50",
        // is passed over for the fallback.
        return v.is_number() ? static_cast<int>(v.get<double>()) : fallback;
    });

    // Analytics of every kind, as JSON lines.
    auto category = [this](const char* kind) {
        return [this, kind](const JavaArgs& a) {
            Analytics({{"kind", kind},
                       {"category", Utf8Text(a, 0)},
                       {"action", Utf8Text(a, 1)},
                       {"label", Utf8Text(a, 2)}});
            return kNone;
        };
    };
    On("AnalyticsHelper", "sendEvents", category("event"));
    On("AnalyticsHelper", "sendRealTimeEvents", category("realtime"));
    On("FirebaseAnalyticsHelper", "sendEvent", [this](const JavaArgs& a) {
        // The parameters are kept as they came, since they are parsed first; their broken bytes
        // are replaced only if they end up stored as plain text.
        std::string name = Utf8Text(a, 0), text = Text(a, 1);
        nlohmann::ordered_json line{{"kind", "named"}, {"name", name}};
        auto params = nlohmann::ordered_json::parse(text, nullptr, false);
        // Tested before the parse result, because empty text also fails to parse and would
        // otherwise be reported as broken JSON.
        if (text.empty()) {
            // An event without parameters.
        } else if (params.is_discarded()) {
            Log::Warning("android side: analytics parameters of " + name + " are not JSON");
            // Text that does not parse is kept under a key of its own, so the event is still
            // recorded and params holds only parsed JSON.
            line["params_text"] = ValidUtf8(text);
        } else {
            line["params"] = params;
        }
        Analytics(line);
        return kNone;
    });
    // One handler serves two classes, so an app event gives the same line whichever way it is
    // sent.
    auto appEvent = [this](const JavaArgs& a) {
        Analytics({{"kind", "app_event"}, {"name", Utf8Text(a, 0)}});
        return kNone;
    };
    On(A, "logEvent", appEvent);
    On("AppEventsUtil", "logAppEvent", appEvent);

    // Launch from a notification, fixed for the whole process by --notification.
    auto launched = [notification](const char* kind) {
        return [notification, kind](const JavaArgs&) -> JavaValue { return notification(kind); };
    };
    On(A, "isHintVideoNotify", launched("hint_video"));
    On(A, "isVideoLikeNotify", launched("video_like"));
    On(A, "isStickManNotify", launched("stickman"));
    On(A, "isFromSuperBundleNotify", launched("super_bundle"));
    On(A, "isChallengeNotify", launched("challenge"));
    On(A, "isFromRewardNotify", launched("reward"));
    On(A, "getLevelFromVideoLikeNotify", [notification, notificationValue](const JavaArgs&) {
        int level = 0;
        std::string v = notificationValue();
        // "video_like:12" gives level 12. Another kind of notification, or a value that does not
        // start with a number, leaves 0.
        if (notification("video_like")) std::from_chars(v.data(), v.data() + v.size(), level);
        return JavaValue(level);
    });
    On(A, "getRewardNotifyTag", [notification, notificationValue](const JavaArgs&) {
        // The kind is tested first, so the value of a different notification is not handed out as
        // a reward tag.
        return JavaValue(notification("reward") ? notificationValue() : std::string());
    });
    On(A, "getLoginRewardStars", [](const JavaArgs&) -> JavaValue { return 0; });
    On(A, "recordWelcomeBack", [](const JavaArgs&) { return kNone; });

    // Sharing, videos and community.
    On(A, "showSheet", [this](const JavaArgs& a) {
        // Only the arguments at index 4 and 5 are used, each taken as a file to copy.
        CopyToExports(Text(a, 4));
        CopyToExports(Text(a, 5));
        overlay_.Toast("Shared to exports/");
        return kNone;
    });
    On(A, "uploadVideo", [this](const JavaArgs& a) {
        CopyToExports(Text(a, 0));
        // The video path, level name and star count sit at index 0, 1 and 4; the arguments between
        // are not used.
        AddCommunitySolution(Text(a, 0), Text(a, 1), Int(a, 4));
        // The reply goes through the message queue, so the game hears of it in a later frame and
        // not inside its own call.
        AndroidSide::SendMessage(kAdBridgeObject, "OnVideoUploaded", "", kStoreSeconds);
        return kNone;
    });
    On(A, "deleteVideo", [this](const JavaArgs& a) {
        std::filesystem::path file(Text(a, 0));
        // With an error code, remove does not throw: a file that is already gone or cannot be
        // deleted is passed over and the answer stays the same.
        std::error_code ec;
        // Only files of our own data folder; the path comes from outside this class.
        if (InsideDataDir(file)) std::filesystem::remove(file, ec);
        return kNone;
    });
    // Only the recorder's working files: the kept video beside them is the player's.
    On(A, "clearVideoCacheFile", [this](const JavaArgs&) {
        std::error_code ec;
        // A folder that cannot be opened gives an empty loop. Only files directly in it are
        // removed; subfolders and their contents stay.
        for (auto& e : std::filesystem::directory_iterator(Folder("videos/recorder"), ec))
            if (e.is_regular_file()) std::filesystem::remove(e.path(), ec);
        return kNone;
    });
    // The engine's recorder works on the desktop.
    On(A, "isEnableRecord", [](const JavaArgs&) -> JavaValue { return true; });
    // The answer is empty text when the level has no solutions.
    On(A, "getTopPlayList",
       [this](const JavaArgs& a) -> JavaValue { return TopPlayList(Int(a, 0)); });
    On(A, "recordVideoViewCount", [](const JavaArgs&) { return kNone; });
    On(A, "shareApp", [this](const JavaArgs&) {
        overlay_.Toast("Share Brightmoss (desktop: nothing to send)");
        return kNone;
    });

    // Folders under the data folder.
    On(A, "getDataFilesDir", [this](const JavaArgs&) -> JavaValue { return Folder(""); });
    On(A, "getPassedImageSavePath",
       [this](const JavaArgs&) -> JavaValue { return Folder("screenshots/passed"); });
    On(A, "getImageSavePath",
       [this](const JavaArgs&) -> JavaValue { return Folder("screenshots"); });
    On(A, "getVideoSavePath", [this](const JavaArgs&) -> JavaValue { return Folder("videos"); });
    On(A, "getImageCachePath",
       [this](const JavaArgs&) -> JavaValue { return Folder("image_cache"); });

    // Device and app.
    On(A, "getAppName", [](const JavaArgs&) -> JavaValue { return std::string("Brightmoss"); });
    On(A, "getVersionName", [](const JavaArgs&) -> JavaValue { return std::string(BM_VERSION); });
    On(A, "showToast", [this](const JavaArgs& a) {
        Log::Info("toast: " + Utf8Text(a, 0));
        overlay_.Toast(Text(a, 0));
        return kNone;
    });
    // A desktop cannot vibrate: the line shows where a phone would.
    On(A, "performHapticFeedback", [](const JavaArgs&) {
        Log::Info("haptic feedback: a short vibration");
        return kNone;
    });
    // Contact and rating open the desktop's mail program and browser.
    On(A, "sendFeedback", [this](const JavaArgs&) {
        // The version goes into the address unescaped, so it must stay free of characters with a
        // meaning in URLs. It is joined to the literal before it by the compiler and has to be a
        // string literal.
        Open(std::string("mailto:") + kSupportMail + "?subject=Brightmoss%20" + BM_VERSION);
        return kNone;
    });
    On(A, "rateUs", [this](const JavaArgs&) {
        Open(kStorePage);
        return kNone;
    });

    // Progress the Java side keeps its own copy of.
    for (const char* record :
         {"recordMaxPassedLevel", "recordMaxLevelCount", "recordCoinVolume", "recordCostCoin",
          "recordUseNewBall", "recordCurLevelFailureTimes", "resetCurLevelRetryTimes",
          "recordNone3StarPassedLevel", "recordPassedLevelInfos", "recordLastPlayChalllengeTime",
          "setPassAllChallengeLevel"})
        On(A, record, [this, record](const JavaArgs& a) {
            // Holds the arguments of the latest call only, replacing the earlier ones, and saves
            // at once. The records object is created by the first write.
            store_["records"][record] = ToJson(a);
            SaveStore();
            return kNone;
        });

    On(A, "openUrl", [this](const JavaArgs& a) {
        Open(Text(a, 0));
        return kNone;
    });

    // The store has nothing to hand back that the entitlement queries do not already answer.
    On(A, "restorePurchases", [this](const JavaArgs&) {
        // Collects the names of what is owned, with a comma before each but the first: the first
        // and third switches on give "no ads, VIP". This reads switches and shows a toast; it
        // changes nothing.
        std::string owned;
        for (auto [key, name] :
             {std::pair{"remove_ads", "no ads"}, std::pair{"superior_bundle", "bundle"},
              std::pair{"weekly_subscription", "VIP"}})
            if (Switch(key)) owned += (owned.empty() ? "" : ", ") + std::string(name);
        overlay_.Toast(owned.empty() ? "No purchases to restore" : "Restored: " + owned);
        return kNone;
    });

    // Account and cloud save: the "cloud" is a folder of the user's own data, so a fresh data
    // folder on the same machine finds what was uploaded, as a new phone would.
    On(A, "isFbConnected", switchAnswer("fb_connected", false));
    On(A, "connectFb", [this](const JavaArgs&) {
        // Set before the message is queued, so isFbConnected already says true when OnFBConnected
        // arrives.
        SetSwitch("fb_connected", true);
        AndroidSide::SendMessage(kDataSyncObject, "OnFBConnected", "", kAdLoadSeconds);
        return kNone;
    });
    On(A, "uploadRecordData", [this](const JavaArgs& a) {
        bool ok = WriteCloudRecord(Text(a, 0));
        // The outcome travels as text because messages carry nothing else: "1" when the record was
        // written, "0" when not.
        AndroidSide::SendMessage(kDataSyncObject, "OnUploadComplete", ok ? "1" : "0",
                                 kAdLoadSeconds);
        return kNone;
    });
    On(A, "loadRecordData", [this](const JavaArgs&) {
        // The cloud folder is tried first, so a newer upload there wins over an old record in the
        // data folder.
        auto text = ReadFile(CloudRecordFile());
        // A record uploaded before the cloud moved out of the data folder is still the player's.
        if (!text) text = ReadFile(config_.dataDir / kCloudRecordFile);
        // The message is sent even when no record is found, with empty text, so the game is not
        // left waiting.
        AndroidSide::SendMessage(kDataSyncObject, "OnLoadComplete", text.value_or(""),
                                 kAdLoadSeconds);
        return kNone;
    });

    // Utility.
    const char* U = "Utility";
    On(U, "GetLastQuitTime",
       [this](const JavaArgs&) -> JavaValue { return SwitchInt("last_quit_time_ms"); });
    On(U, "SetNextWelcomeBackMaxFans", [this](const JavaArgs& a) {
        SetSwitch("next_welcome_back_max_fans", Utf8Text(a, 0));
        return kNone;
    });
    On(U, "recordRatingTriggerEventTimes", [this](const JavaArgs&) {
        // A count, not a flag: each call reads the stored number and writes it back one higher.
        SetSwitch("rating_trigger_events", SwitchInt("rating_trigger_events") + 1);
        return kNone;
    });
    On(U, "ratingUsOnTrigger", [](const JavaArgs&) -> JavaValue { return false; });
    On(U, "isAppInstalled", [](const JavaArgs&) -> JavaValue { return false; });
    On(U, "openInMarket", [](const JavaArgs&) -> JavaValue { return false; });
    On(U, "trackTrVideoAdClickLog", [](const JavaArgs&) { return kNone; });

    // VIP account: nobody signs in on the desktop.
    On("VIPSubs", "ILogin", [](const JavaArgs&) { return kNone; });
    On("VIPSubs", "IGetUser", [](const JavaArgs&) { return kNone; });
    On("VIPSubs", "ICheckVIP", [](const JavaArgs&) -> JavaValue { return false; });

    // The ad layer: a test ad for every slot.
    const char* B = "KorvelAdBridge";
    On(B, "loadAd", [this](const JavaArgs& a) {
        // A missing slot argument reads as slot 0.
        LoadAd(Int(a, 0));
        return kNone;
    });
    On(B, "showAd", [this](const JavaArgs& a) {
        ShowAd(Int(a, 0));
        return kNone;
    });
    // True when the slot is known, its ad is loaded and no ad is playing, so while one plays even
    // other loaded slots say no. Looking up with find keeps a question about an unknown slot from
    // creating it.
    auto loaded = [this](const JavaArgs& a) -> JavaValue {
        auto it = slots_.find(Int(a, 0));
        return it != slots_.end() && it->second.loaded && playingAd_ < 0;
    };
    On(B, "isAdLoaded", loaded);
    On(B, "isAdLoadedWhenShow", loaded);
    On(B, "isLoadAdOnVideoClose", [](const JavaArgs&) -> JavaValue { return true; });
    On(B, "getTransferFlowAds", [](const JavaArgs&) { return kNone; });
    On(B, "logMsg", [](const JavaArgs& a) {
        Log::Info("ad layer: " + Utf8Text(a, 0));
        return kNone;
    });
}

}  // namespace bm::android
