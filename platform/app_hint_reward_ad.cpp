/*
 * Keeps the one table of rewarded-video placements and connects each of them to the ad bridge in
 * both directions. A named accessor returns its table entry; load, show and the ready checks look
 * up the current bridge at the moment of the call and pass it the entry's view id. The other way,
 * registration stores forwarders in a bridge, which run the entry's callbacks when a message for
 * its view id arrives. Until a bridge has been registered with, its messages reach no placement.
 */
#include "platform/app_hint_reward_ad.h"

#include "engine/core/object.h"
#include "platform/android_ad_bridge.h"

namespace bm {
namespace {

// Row numbers of the table in At, so both lists must change together and in the same order.
// kSkipLevel has to stay last, because the size check and the loop in All take it as the end.
enum Slot {
    kLoginReward,
    kDouble,
    kGetInk,
    kGiftInk,
    kHint,
    kSupplyInk,
    kChallengeMode,
    kInkBottlesShop,
    kLuckySpin,
    kChapterReward,
    kHint3Fail,
    kChallengeContinue,
    kChallengeContinue2,
    kChallengeReward,
    kPlayingFreeCoins,
    kWatchCommunity,
    kNoAds,
    kFloatLuckySpin,
    kFreeCoins,
    kFloatHint,
    kBoost,
    kFloatPig,
    kTopHint,
    kScratchCard,
    kSkipLevel,
};

// Builds the table on the first call and hands out references into it, so each placement is one
// object whose address never changes. The slot is the row, not the view id: kDouble is row 1 and
// holds view id 7.
AppHintRewardAd& At(Slot slot) {
    // The order is the order of every loop over the placements.
    static AppHintRewardAd table[] = {
        {27, "login"},
        {7, "double"},
        {3, "getInk"},
        {4, "gift"},
        {5, "hint"},
        {6, "supplyInk"},
        {8, "challenge"},
        {21, "inkBottlesShop"},
        {10, "luckySpin"},
        {11, "chapterReward"},
        {12, "hint3fail"},
        {13, "challengeContinue"},
        {19, "challengeContinue2"},
        {16, "challengeReward"},
        {14, "playingFreeCoins"},
        {17, "watchCommunity"},
        {20, "NoAds"},
        {22, "FLS"},
        {23, "FC"},
        {24, "FH"},
        {29, "Boost"},
        {28, "FP"},
        {30, "TH"},
        {31, "SC"},
        {32, "SKL"},
    };
    // Compares only the counts, 24 + 1 = 25 rows; two rows swapped against the enum would still
    // compile.
    static_assert(std::size(table) == kSkipLevel + 1);
    return table[slot];
}

// An empty callback is skipped, since calling an empty std::function throws.
void Run(const AppHintRewardAd::Action& callback) {
    AppHintRewardAd::Action copy = callback;  // the callback may replace itself while it runs
    if (copy) copy();
}

}  // namespace

AppHintRewardAd& AppHintRewardAd::LoginReward() {
    return At(kLoginReward);
}
AppHintRewardAd& AppHintRewardAd::Double() {
    return At(kDouble);
}
AppHintRewardAd& AppHintRewardAd::GetInk() {
    return At(kGetInk);
}
AppHintRewardAd& AppHintRewardAd::GiftInk() {
    return At(kGiftInk);
}
AppHintRewardAd& AppHintRewardAd::Hint() {
    return At(kHint);
}
AppHintRewardAd& AppHintRewardAd::SupplyInk() {
    return At(kSupplyInk);
}
AppHintRewardAd& AppHintRewardAd::ChallengeMode() {
    return At(kChallengeMode);
}
AppHintRewardAd& AppHintRewardAd::InkBottlesShop() {
    return At(kInkBottlesShop);
}
AppHintRewardAd& AppHintRewardAd::LuckySpin() {
    return At(kLuckySpin);
}
AppHintRewardAd& AppHintRewardAd::ChapterReward() {
    return At(kChapterReward);
}
AppHintRewardAd& AppHintRewardAd::Hint3Fail() {
    return At(kHint3Fail);
}
AppHintRewardAd& AppHintRewardAd::ChallengeContinue() {
    return At(kChallengeContinue);
}
AppHintRewardAd& AppHintRewardAd::ChallengeContinue2() {
    return At(kChallengeContinue2);
}
AppHintRewardAd& AppHintRewardAd::ChallengeReward() {
    return At(kChallengeReward);
}
AppHintRewardAd& AppHintRewardAd::PlayingFreeCoins() {
    return At(kPlayingFreeCoins);
}
AppHintRewardAd& AppHintRewardAd::WatchCommunity() {
    return At(kWatchCommunity);
}
AppHintRewardAd& AppHintRewardAd::NoAds() {
    return At(kNoAds);
}
AppHintRewardAd& AppHintRewardAd::FloatLuckySpin() {
    return At(kFloatLuckySpin);
}
AppHintRewardAd& AppHintRewardAd::FreeCoins() {
    return At(kFreeCoins);
}
AppHintRewardAd& AppHintRewardAd::FloatHint() {
    return At(kFloatHint);
}
AppHintRewardAd& AppHintRewardAd::Boost() {
    return At(kBoost);
}
AppHintRewardAd& AppHintRewardAd::FloatPig() {
    return At(kFloatPig);
}
AppHintRewardAd& AppHintRewardAd::TopHint() {
    return At(kTopHint);
}
AppHintRewardAd& AppHintRewardAd::ScratchCard() {
    return At(kScratchCard);
}
AppHintRewardAd& AppHintRewardAd::SkipLevel() {
    return At(kSkipLevel);
}

const std::vector<AppHintRewardAd*>& AppHintRewardAd::All() {
    // Filled once; the pointers stay valid because the table is static and never grows.
    static const std::vector<AppHintRewardAd*> all = [] {
        std::vector<AppHintRewardAd*> v;
        for (int slot = kLoginReward; slot <= kSkipLevel; ++slot)
            v.push_back(&At(static_cast<Slot>(slot)));
        return v;
    }();
    return all;
}

void AppHintRewardAd::LoadAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->LoadAd(viewId_);
}

void AppHintRewardAd::ShowAd() {
    if (AndroidAdBridge* bridge = AndroidAdBridge::Instance()) bridge->ShowAd(viewId_);
}

bool AppHintRewardAd::IsLoaded() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoaded(viewId_);
}

bool AppHintRewardAd::IsLoadedWhenShow() {
    AndroidAdBridge* bridge = AndroidAdBridge::Instance();
    return bridge && bridge->IsAdLoadedWhenShow(viewId_);
}

// The actions live in the bridge they were given to, so a new bridge needs its own call; repeating
// it for the same bridge just replaces them.
void AppHintRewardAd::RegisterAllAdCallbacks(AndroidAdBridge& bridge) {
    for (AppHintRewardAd* ad : All()) ad->RegisterCallbacks(bridge);
}

void AppHintRewardAd::RegisterCallbacks(AndroidAdBridge& bridge) {
    // The placements live for the whole run, so the forwarders may keep this.
    bridge.RegisterAdLoaded(viewId_, [this] { Run(OnVideoLoaded); });
    bridge.RegisterAdRewarded(viewId_, [this] { Run(OnVideoRewarded); });
    bridge.RegisterAdClicked(viewId_, [this] { Run(OnVideoClicked); });
    bridge.RegisterAdFailure(viewId_, [this] { Run(OnVideoFailure); });
    // Holds the bridge weakly, because it may be gone by the time the closed callback has run.
    bridge.RegisterAdClosed(viewId_, [this, owner = Weak<AndroidAdBridge>(&bridge)] {
        Run(OnVideoClosed);
        // The next video of the slot is asked for at once when the ad layer wants that.
        AndroidAdBridge* current = AndroidAdBridge::Instance();
        // Asked after the callback, which may have changed which bridge lives. The current bridge
        // answers, but the load goes to the one registered with, if it still exists.
        if (!current || !current->IsLoadAdOnVideoClose(viewId_)) return;
        if (AndroidAdBridge* registeredWith = owner.Get()) registeredWith->LoadAd(viewId_);
    });
}

}  // namespace bm
