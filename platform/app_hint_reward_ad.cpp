#include "platform/app_hint_reward_ad.h"

#include "framework/reg.h"
#include "platform/android_ad_bridge.h"

namespace bm {

AppHintRewardAd& AppHintRewardAd::GetInk() {
    static AppHintRewardAd ad(3, "getInk");
    return ad;
}

AppHintRewardAd& AppHintRewardAd::Boost() {
    static AppHintRewardAd ad(29, "Boost");
    return ad;
}

void AppHintRewardAd::Connect() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    if (!bridge) return;
    std::string p = prefix;
    auto raise = [p](const char* suffix) {
        return [name = p + suffix] { Reg::Get().EventDispatcher.DispatchEvent(name); };
    };
    bridge->RegisterAdLoaded(viewId, raise("VideoLoaded"));
    bridge->RegisterAdClosed(viewId, raise("VideoClosed"));
    bridge->RegisterAdClicked(viewId, raise("VideoClicked"));
    bridge->RegisterAdRewarded(viewId, [name = p + "VideoRewarded"] {
        Reg::Get().EventDispatcher.DispatchEventWith(name, std::string());
    });
}

void AppHintRewardAd::LoadAd() {
    Connect();
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId);
}

void AppHintRewardAd::ShowAd() {
    Connect();
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(viewId);
}

bool AppHintRewardAd::IsLoaded() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(viewId);
}

bool AppHintRewardAd::IsLoadedWhenShow() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId);
}

}  // namespace bm
