/*
 * Puts an ownership check in front of each interstitial call: an ad-free player's request ends
 * here, while others go to the current ad bridge with the view id unchanged.
 */
#include "platform/app_interstial_ad.h"

#include "platform/android_ad_bridge.h"
#include "platform/platform_utils.h"

namespace bm {

// One owned product is enough, and the later questions are skipped once one answers yes.
bool AppInterstialAd::IsAdFree() {
    return PlatformUtils::IsAdFreeUser() || PlatformUtils::IsSuperiorBundleUnlocked() ||
           PlatformUtils::IsWeeklySubscribeUnlocked();
}

void AppInterstialAd::LoadAd(int viewId) {
    if (IsAdFree()) return;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId);
}

void AppInterstialAd::ShowAd(int viewId) {
    if (IsAdFree()) return;
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(viewId);
}

bool AppInterstialAd::isAdLoaded(int viewId) {
    // Answers not ready even though the ad layer may hold a loaded ad.
    if (IsAdFree()) return false;
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(viewId);
}

bool AppInterstialAd::isAdLoadedWhenShow(int viewId) {
    if (IsAdFree()) return false;
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId);
}

}  // namespace bm
