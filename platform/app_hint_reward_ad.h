#pragma once
// One rewarded-video placement: its view id on the Android ad layer, its event prefix and the
// callbacks the ad bridge's answers for that view id run. One object per slot, for the whole run.

#include <functional>
#include <string>
#include <vector>

namespace bm {

class AndroidAdBridge;

class AppHintRewardAd {
public:
    using Action = std::function<void()>;

    // Each may be empty; read when the answer arrives, so a callback set later takes effect.
    Action OnVideoLoaded;
    Action OnVideoRewarded;
    Action OnVideoClosed;
    Action OnVideoClicked;
    Action OnVideoFailure;

    AppHintRewardAd(int viewId, std::string prefix) : viewId_(viewId), prefix_(std::move(prefix)) {}
    AppHintRewardAd(const AppHintRewardAd&) = delete;
    AppHintRewardAd& operator=(const AppHintRewardAd&) = delete;

    int ViewId() const { return viewId_; }
    // The start of its bus event names ("hint" gives "hintVideoRewarded").
    const std::string& Prefix() const { return prefix_; }

    static AppHintRewardAd& LoginReward();
    static AppHintRewardAd& Double();
    static AppHintRewardAd& GetInk();
    static AppHintRewardAd& GiftInk();
    static AppHintRewardAd& Hint();
    static AppHintRewardAd& SupplyInk();
    static AppHintRewardAd& ChallengeMode();
    static AppHintRewardAd& InkBottlesShop();
    static AppHintRewardAd& LuckySpin();
    static AppHintRewardAd& ChapterReward();
    static AppHintRewardAd& Hint3Fail();
    static AppHintRewardAd& ChallengeContinue();
    static AppHintRewardAd& ChallengeContinue2();
    static AppHintRewardAd& ChallengeReward();
    static AppHintRewardAd& PlayingFreeCoins();
    static AppHintRewardAd& WatchCommunity();
    static AppHintRewardAd& NoAds();
    static AppHintRewardAd& FloatLuckySpin();
    static AppHintRewardAd& FreeCoins();
    static AppHintRewardAd& FloatHint();
    static AppHintRewardAd& Boost();
    static AppHintRewardAd& FloatPig();
    static AppHintRewardAd& TopHint();
    static AppHintRewardAd& ScratchCard();
    static AppHintRewardAd& SkipLevel();

    // Every placement, in the one order all loops over them use.
    static const std::vector<AppHintRewardAd*>& All();

    // Through the ad bridge that woke last; nothing, or false, while none lives.
    void LoadAd();
    void ShowAd();
    bool IsLoaded();
    bool IsLoadedWhenShow();

    // Routes the bridge's answers for every placement's view id to its callbacks.
    static void RegisterAllAdCallbacks(AndroidAdBridge& bridge);
    void RegisterCallbacks(AndroidAdBridge& bridge);

private:
    int viewId_;
    std::string prefix_;
};

}  // namespace bm
