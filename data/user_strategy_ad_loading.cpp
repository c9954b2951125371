// The pacing rules of what a level scene loads when it starts: the level-end interstitial, the
// top-hint video and the result page's double-reward video.
#include <utility>

#include "data/config_controller.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "framework/play_mode.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/app_interstial_ad.h"

namespace bm {
namespace {

// The level-end interstitial's view id.
constexpr int kLevelInterstitial = 2;

// What is loaded is asked through the ad bridge that woke last; tests put their own answers.
UserStrategy::AdReadiness& Readiness() {
    static UserStrategy::AdReadiness readiness{
        [] { return AppInterstialAd::isAdLoaded(kLevelInterstitial); },
        [] { return AppHintRewardAd::TopHint().IsLoaded(); },
        [] { return AppHintRewardAd::Double().IsLoaded(); }};
    return readiness;
}

bool Loaded(const std::function<bool()>& query) {
    return query && query();
}

// A retry does not load again when the remote switch says so.
bool LoadedForThisLevel() {
    return UserBehaviour::Instance().isAdLoaded && ConfigController::IsDisableLoadAdWhenRetry(0);
}

}  // namespace

void UserStrategy::SetAdReadiness(AdReadiness readiness) {
    Readiness() = std::move(readiness);
}

bool UserStrategy::IsLoadInterstialAd() {
    return !PlayMode::challenge && GameRecord::GetDisplayLevel(GameRecord::CurrentLevel()) > 5;
}

bool UserStrategy::IsShouldLoadInterstialAd() {
    return !LoadedForThisLevel() && IsLoadInterstialAd() && !Loaded(Readiness().interstitialLoaded);
}

bool UserStrategy::IsShouldLoadHintAd() {
    return !LoadedForThisLevel() && !IsHintFree() && !Loaded(Readiness().topHintLoaded);
}

bool UserStrategy::IsShouldLoadDoubleAd() {
    return !LoadedForThisLevel() && !Loaded(Readiness().doubleLoaded) &&
           GiftManager::Instance().IsLoadDoubleAd();
}

}  // namespace bm
