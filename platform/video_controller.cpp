/*
 * Connects each placement's callbacks to bus events named after its prefix, and lets a video be
 * shown only when its placement says it is ready. A placement with the prefix "double" raises
 * "doubleVideoLoaded" and so on.
 */
#include "platform/video_controller.h"

#include "framework/reg.h"
#include "platform/app_hint_reward_ad.h"

namespace bm {

VideoController& VideoController::Instance() {
    static VideoController instance;
    return instance;
}

void VideoController::SetRewardCounter(std::function<void()> counter) {
    rewardCounter_ = std::move(counter);
}

void VideoController::Setup() {
    for (AppHintRewardAd* ad : AppHintRewardAd::All()) {
        const std::string& p = ad->Prefix();
        Init(*ad, p + "VideoLoaded", p + "VideoRewarded", p + "VideoClosed", p + "VideoClicked");
    }
}

void VideoController::Init(AppHintRewardAd& ad, const std::string& loaded,
                           const std::string& rewarded, const std::string& closed,
                           const std::string& clicked) {
    // The name is held by value because the callbacks outlive the strings Setup builds. The
    // registry is looked up when the callback runs, so one rebuilt since then still gets the
    // event.
    auto raise = [](std::string name) {
        return [name = std::move(name)] { Reg::Get().EventDispatcher.DispatchEvent(name); };
    };
    ad.OnVideoLoaded = raise(loaded);
    ad.OnVideoClosed = raise(closed);
    ad.OnVideoClicked = raise(clicked);
    // This event carries an empty text, unlike the other three. It is dispatched before the count,
    // and the counter is read at that moment, so one installed after Setup still works.
    ad.OnVideoRewarded = [rewarded] {
        Reg::Get().EventDispatcher.DispatchEventWith(rewarded, std::string());
        if (rewardCounter_) rewardCounter_();
    };
}

bool VideoController::TryLookVideo(AppHintRewardAd* ad) {
    if (!ad || !ad->IsLoadedWhenShow()) return false;
    ad->ShowAd();
    return true;
}

bool VideoController::IsLoaded(AppHintRewardAd* ad) {
    return ad && ad->IsLoadedWhenShow();
}

}  // namespace bm
