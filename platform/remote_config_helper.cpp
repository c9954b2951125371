/*
 * Maps analytics milestones to fixed remote keys: a switch goes through IsFucEnableByRemoteKey, a
 * threshold through GetValueByRemoteKey with its default as second argument. Each milestone has
 * one switch, under an evt_fb_ key, and two thresholds, one evt_fb_ and one evt_aw_, whose
 * defaults are equal. The threshold getters do not look at the switch, so a caller that wants the
 * milestone gated must ask for both. No state is kept here.
 */
#include "platform/remote_config_helper.h"

#include "platform/platform_utils.h"

namespace bm {

bool RemoteConfigHelper::isLowLevelLogEnable() {
    return PlatformUtils::IsFucEnableByRemoteKey("evt_fb_lfx_on");
}
// The low, mid and high defaults rise as 40, 70 and 100, but each is read on its own and that
// order is not checked here.
int RemoteConfigHelper::getFBLowLevelValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_fb_lfx", 40);
}
int RemoteConfigHelper::getAdWordsLowLevelValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_aw_lfx", 40);
}
bool RemoteConfigHelper::isMidLevelLogEnable() {
    return PlatformUtils::IsFucEnableByRemoteKey("evt_fb_lfy_on");
}
int RemoteConfigHelper::getFBMidLevelValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_fb_lfy", 70);
}
int RemoteConfigHelper::getAdWordsMidLevelValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_aw_lfy", 70);
}
bool RemoteConfigHelper::isHighLevelLogEnable() {
    return PlatformUtils::IsFucEnableByRemoteKey("evt_fb_lfz_on");
}
int RemoteConfigHelper::getFBHighLevelValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_fb_lfz", 100);
}
int RemoteConfigHelper::getAdWordsHighLevelValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_aw_lfz", 100);
}
bool RemoteConfigHelper::isDoubleAdLogEnable() {
    return PlatformUtils::IsFucEnableByRemoteKey("evt_fb_fvi_on");
}
// The other threshold has its own key, evt_aw_fvi, so changing this one remotely leaves that one
// as it was.
int RemoteConfigHelper::getFBDoubleAdLogValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_fb_fvi", 7);
}
int RemoteConfigHelper::getAdWordsDoubleAdLogValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_aw_fvi", 7);
}
bool RemoteConfigHelper::isHintAdLogEnable() {
    return PlatformUtils::IsFucEnableByRemoteKey("evt_fb_cvi_on");
}
int RemoteConfigHelper::getFBHintAdLogValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_fb_cvi", 4);
}
int RemoteConfigHelper::getAdWordsHintAdLogValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_aw_cvi", 4);
}
bool RemoteConfigHelper::isHomeStartLogEnable() {
    return PlatformUtils::IsFucEnableByRemoteKey("evt_fb_hsi_on");
}
int RemoteConfigHelper::getFBHomeStartValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_fb_hsi", 7);
}
int RemoteConfigHelper::getAdWordsHomeStartValue() {
    return PlatformUtils::GetValueByRemoteKey("evt_aw_hsi", 7);
}

}  // namespace bm
