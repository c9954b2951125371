#pragma once
// One rewarded-video placement: its view id on the Android ad layer and the prefix of its bus
// events ("VideoLoaded", "VideoRewarded" with a text, "VideoClosed", "VideoClicked").

#include <string>

namespace bm {

class AppHintRewardAd {
public:
    int viewId;
    std::string prefix;

    AppHintRewardAd(int id, std::string eventPrefix) : viewId(id), prefix(std::move(eventPrefix)) {}

    static AppHintRewardAd& GetInk();
    static AppHintRewardAd& Boost();

    void LoadAd();
    void ShowAd();
    bool IsLoaded();
    bool IsLoadedWhenShow();

private:
    // Routes the ad bridge's answers for this view id to the bus.
    void Connect();
};

}  // namespace bm
