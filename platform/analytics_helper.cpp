/*
 * Sends analytics events once a level number or a stored counter reaches a remotely configured
 * threshold. Each event has a social side, which also needs its remote switch on, and a Firebase
 * side, which has no switch. Both follow the same path: build a flag key from prefix and
 * threshold, skip if the flag is set, compare, send, then set the flag. The preference store is
 * the only state, so the flags outlast a restart.
 */
#include "platform/analytics_helper.h"

#include <array>

#include "engine/prefs/player_prefs.h"
#include "framework/events/app_event_constants.h"
#include "platform/firebase_analytics_util.h"
#include "platform/remote_config_helper.h"

namespace bm {
namespace {

// A milestone that counts: a counter in the preference store and two sides, each with its flag.
struct CountedMilestone {
    const char* counterKey;
    const char* socialPrefix;
    // Switch and thresholds are functions, not values, so each count reads the current remote
    // configuration.
    bool (*socialEnabled)();
    int (*socialThreshold)();
    const char* socialEvent;
    const char* firebasePrefix;
    int (*firebaseThreshold)();
    const char* firebaseEvent;  // followed by the threshold
};

// Adds one to the counter and sends whichever side is due. With both thresholds at 7, calls one to
// six only count, the seventh sends both events, and the eighth returns before counting.
void Count(const CountedMilestone& m) {
    int social = m.socialThreshold();
    int firebase = m.firebaseThreshold();
    std::string socialKey = AnalyticsUtil::GetRecordLog(m.socialPrefix, social);
    std::string firebaseKey = AnalyticsUtil::GetRecordLog(m.firebasePrefix, firebase);
    bool socialSent = AnalyticsUtil::IsRecordLog(socialKey);
    bool firebaseSent = AnalyticsUtil::IsRecordLog(firebaseKey);
    // Both sent: the counter stops too.
    if (socialSent && firebaseSent) return;
    // A missing counter starts at 1, because this call is itself the first occurrence.
    int n = PlayerPrefs::HasKey(m.counterKey) ? PlayerPrefs::GetInt(m.counterKey, 0) + 1 : 1;
    PlayerPrefs::SetInt(m.counterKey, n);
    PlayerPrefs::Save();
    // A side whose switch is off sets no flag, so it stays open and can still send at a later,
    // higher count.
    if (!socialSent && m.socialEnabled() && n >= social) {
        PlatformUtils::RecordAppEvent(m.socialEvent);
        AnalyticsUtil::SetRecordLog(socialKey);
    }
    if (!firebaseSent && n >= firebase) {
        FirebaseAnalyticsUtil::SendEvent(m.firebaseEvent + std::to_string(firebase));
        AnalyticsUtil::SetRecordLog(firebaseKey);
    }
}

}  // namespace

// With prefix "adw_lf" and value 40 the key is "adw_lf_40". A changed threshold therefore gives a
// key without a flag, and the event can be sent again.
std::string AnalyticsUtil::GetRecordLog(const std::string& prefix, int value) {
    return prefix + "_" + std::to_string(value);
}

bool AnalyticsUtil::IsRecordLog(const std::string& key) {
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key, 0) == 1;
}

void AnalyticsUtil::SetRecordLog(const std::string& key) {
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}

void AnalyticsHelper::LogLevelFinishByRemoteConfig(int level, const std::string& params) {
    struct SocialTier {
        bool (*enabled)();
        int threshold;
        const char* event;
    };
    // The thresholds are read once here, so key, comparison and flag of a tier agree.
    std::array<SocialTier, 3> social{{
        {&RemoteConfigHelper::isLowLevelLogEnable, RemoteConfigHelper::getFBLowLevelValue(),
         "fb_mobile_tutorial_completion"},
        {&RemoteConfigHelper::isMidLevelLogEnable, RemoteConfigHelper::getFBMidLevelValue(),
         "fb_mobile_achievement_unlocked"},
        {&RemoteConfigHelper::isHighLevelLogEnable, RemoteConfigHelper::getFBHighLevelValue(),
         "fb_mobile_content_view"},
    }};
    std::array<std::string, 3> socialKeys;
    for (size_t i = 0; i < social.size(); ++i)
        socialKeys[i] = AnalyticsUtil::GetRecordLog("fb_lf", social[i].threshold);
    // Each tier tests its key at its own turn, so tiers that share a threshold send once.
    for (size_t i = 0; i < social.size(); ++i) {
        if (AnalyticsUtil::IsRecordLog(socialKeys[i])) continue;
        bool on = social[i].enabled();
        // A high level can pass several tiers in one call; each passed tier sends its own event.
        if (level >= social[i].threshold && on) {
            PlatformUtils::RecordAppEvent(social[i].event);
            AnalyticsUtil::SetRecordLog(socialKeys[i]);
        }
    }

    std::array<int, 3> firebase{RemoteConfigHelper::getAdWordsLowLevelValue(),
                                RemoteConfigHelper::getAdWordsMidLevelValue(),
                                RemoteConfigHelper::getAdWordsHighLevelValue()};
    std::array<std::string, 3> firebaseKeys;
    for (size_t i = 0; i < firebase.size(); ++i)
        firebaseKeys[i] = AnalyticsUtil::GetRecordLog("adw_lf", firebase[i]);
    for (size_t i = 0; i < firebase.size(); ++i) {
        // With thresholds 40, 70 and 100, level 75 sends level_finish_40 and level_finish_70 and
        // leaves the third tier open.
        if (AnalyticsUtil::IsRecordLog(firebaseKeys[i]) || level < firebase[i]) continue;
        FirebaseAnalyticsUtil::SendEvent("level_finish_" + std::to_string(firebase[i]), params);
        AnalyticsUtil::SetRecordLog(firebaseKeys[i]);
    }
}

void AnalyticsHelper::LogDoubleVideoAd() {
    // The prefixes and the counter key are stored names: changing one would forget the count or
    // the flags already saved.
    Count({"wp_video_ad_count", "fb_wp_ad", &RemoteConfigHelper::isDoubleAdLogEnable,
           &RemoteConfigHelper::getFBDoubleAdLogValue, AppEventConstants::EVENT_DOUBLE_AD,
           "aw_wp_ad", &RemoteConfigHelper::getAdWordsDoubleAdLogValue, "finish_video_"});
}

void AnalyticsHelper::LogFreeHintAd() {
    Count({"hint_video_ad_count", "fb_hint_ad", &RemoteConfigHelper::isHintAdLogEnable,
           &RemoteConfigHelper::getFBHintAdLogValue, AppEventConstants::EVENT_HINT_AD, "aw_hint_ad",
           &RemoteConfigHelper::getAdWordsHintAdLogValue, "hint_video_"});
}

void AnalyticsHelper::LogHomeStart() {
    Count({"home_start_count", "fb_home_start", &RemoteConfigHelper::isHomeStartLogEnable,
           &RemoteConfigHelper::getFBHomeStartValue, AppEventConstants::EVENT_HOME_START,
           "aw_home_start", &RemoteConfigHelper::getAdWordsHomeStartValue, "home_start_"});
}

}  // namespace bm
