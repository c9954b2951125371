#pragma once
// Turns each rewarded-video placement's callbacks into its named bus events, so that a screen
// waiting for a video only listens for its placement's events.

#include <functional>
#include <string>

namespace bm {

class AppHintRewardAd;

class VideoController {
public:
    static VideoController& Instance();

    // Every placement, in order, raises its prefix followed by "VideoLoaded", "VideoRewarded",
    // "VideoClosed" and "VideoClicked".
    void Setup();
    void Init(AppHintRewardAd& ad, const std::string& loaded, const std::string& rewarded,
              const std::string& closed, const std::string& clicked);

    // Shows the placement's video when it can be shown now; false, and nothing shown, otherwise.
    bool TryLookVideo(AppHintRewardAd* ad);
    bool TryLookVideo(AppHintRewardAd& ad) { return TryLookVideo(&ad); }
    bool IsLoaded(AppHintRewardAd* ad);

    // What counts a rewarded video in the player's record. The game data installs it at
    // start-up; until then a rewarded video is raised on the bus and not counted.
    static void SetRewardCounter(std::function<void()> counter);

private:
    static inline std::function<void()> rewardCounter_;
};

}  // namespace bm
