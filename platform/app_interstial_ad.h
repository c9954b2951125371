#pragma once
// The interstitial ads (view id 2 after normal levels, 18 in challenges): the ad bridge's calls
// behind the ad-free gate, asked anew on every call.

namespace bm {

class AppInterstialAd {
public:
    static void LoadAd(int viewId);
    static void ShowAd(int viewId);
    static bool isAdLoaded(int viewId);
    static bool isAdLoadedWhenShow(int viewId);

private:
    // Ad removal, the bundle or the weekly subscription is owned.
    static bool IsAdFree();
};

}  // namespace bm
