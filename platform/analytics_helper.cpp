#include "platform/analytics_helper.h"

#include <array>

#include "engine/prefs/player_prefs.h"
#include "platform/firebase_analytics_util.h"
#include "platform/remote_config_helper.h"

namespace bm {
namespace {

void StoreFlag(const std::string& key) {
    PlayerPrefs::SetInt(key, 1);
    PlayerPrefs::Save();
}

}  // namespace

std::string AnalyticsUtil::GetRecordLog(const std::string& prefix, int value) {
    return prefix + "_" + std::to_string(value);
}

bool AnalyticsUtil::IsRecordLog(const std::string& key) {
    return PlayerPrefs::HasKey(key) && PlayerPrefs::GetInt(key, 0) == 1;
}

void AnalyticsHelper::LogLevelFinishByRemoteConfig(int level, const std::string& params) {
    struct SocialTier {
        bool (*enabled)();
        int threshold;
        const char* event;
    };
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
        if (level >= social[i].threshold && on) {
            PlatformUtils::RecordAppEvent(social[i].event);
            StoreFlag(socialKeys[i]);
        }
    }

    std::array<int, 3> firebase{RemoteConfigHelper::getAdWordsLowLevelValue(),
                                RemoteConfigHelper::getAdWordsMidLevelValue(),
                                RemoteConfigHelper::getAdWordsHighLevelValue()};
    std::array<std::string, 3> firebaseKeys;
    for (size_t i = 0; i < firebase.size(); ++i)
        firebaseKeys[i] = AnalyticsUtil::GetRecordLog("adw_lf", firebase[i]);
    for (size_t i = 0; i < firebase.size(); ++i) {
        if (AnalyticsUtil::IsRecordLog(firebaseKeys[i]) || level < firebase[i]) continue;
        FirebaseAnalyticsUtil::SendEvent("level_finish_" + std::to_string(firebase[i]), params);
        StoreFlag(firebaseKeys[i]);
    }
}

}  // namespace bm
