// What a normal level scene prepares at its start: its own tutorial guide, the videos and the
// interstitial its offers and its end may need, and the cross-promotion tile.
#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/gift_manager.h"
#include "data/pref_keys.h"
#include "data/user_behaviour.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/template/template.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/timer.h"
#include "level/game_controller.h"
#include "level/level_start_requests.h"
#include "level/offers/level_guide_manager.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/app_interstial_ad.h"
#include "platform/community_data_helper.h"
#include "platform/float_video_ad.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

constexpr int kNormalInterstitial = 2;
constexpr float kDoubleAdDelay = 2;
constexpr float kInterstitialDelay = 3;
// Compared with the display level, which GameRecord derives from the level, and not with the level
// number itself.
constexpr int kFirstRatingDisplay = 34;
constexpr int kSecondRatingDisplay = 64;

}  // namespace

// Most of the choice lies with LevelGuideManager: no template for the level means no guide. The
// guide hangs under the level UI when there is one and has no parent otherwise.
void GameController::TryShowUserGuide() {
    auto guide = LevelGuideManager::Instance().GetLevelPrefab(currentLevel);
    if (!guide) return;
    GameObject* ui = levelUI.Get();
    guideObject = Templates::Instantiate(*guide, ui ? &ui->transform() : nullptr);
}

// Asks at most once over both levels, as they share one stored mark. A player asked at display
// level 34 is passed over at 64; one who wasn't asked by then can still be asked at 64.
void AskRatingAtStart(int level) {
    if (SceneNavigator::mIsChallenge || GameRecord::IsTutorialLevel(level)) return;
    int display = GameRecord::GetDisplayLevel(level);
    if (display != kFirstRatingDisplay && display != kSecondRatingDisplay) return;
    if (CPlayerPrefs::GetInt(PrefKeys::RateBtnClicked, 0) >= 1) return;
    // Marked and saved before the prompt, so quitting while it is open doesn't bring it back.
    CPlayerPrefs::SetInt(PrefKeys::RateBtnClicked, 1);
    CPlayerPrefs::Save();
    PlatformUtils::RecordGameWinForRating();
    PlatformUtils::ShowRatingIfNecessary();
}

// Starts the request under the real level id and uses no result here.
void RequestCommunityAtStart(int level) {
    if (GameRecord::IsTutorialLevel(level)) return;
    Community::CommunityDataHelper::GetLeaderBoardCellInfos(GameRecord::GetRealLevelId(level));
}

// Spreads the requests over the start: the top-hint video at once, the double video after 2 s and
// the interstitial after 3 s, each only if its own UserStrategy check agrees.
void GameController::LoadAd() {
    if (SceneNavigator::mIsChallenge || GameRecord::IsTutorialLevel(currentLevel)) return;
    if (UserStrategy::IsShouldLoadDoubleAd())
        Timer::Schedule(
            kDoubleAdDelay,
            [] {
                Log::Info("load double ad");
                AppHintRewardAd::Double().LoadAd();
            },
            this);
    // Not delayed, because OnHintButtonClick turns the player away when this video isn't loaded.
    if (UserStrategy::IsShouldLoadHintAd()) {
        AppHintRewardAd::TopHint().LoadAd();
        Log::Info("load TopHint ad");
    }
    // Loaded ahead, so that the first level end that calls for one finds it ready.
    if (UserStrategy::IsShouldLoadInterstialAd())
        Timer::Schedule(
            kInterstitialDelay,
            [] {
                AppInterstialAd::LoadAd(kNormalInterstitial);
                Log::Info("load Interstial ad");
            },
            this);
    // Records that this step was reached, even if none of the checks asked for an ad; it doesn't
    // mean that one has arrived.
    UserBehaviour::Instance().RecordAdLoaded(true);
}

// The tile gives way to the win page's video button and to an interstitial, so it is made only
// when neither is due and UserStrategy allows it.
void GameController::PreLoadFloatVideoAds() {
    if (GiftManager::Instance().IsShowWinpageVideoButton() || IsShowInterstitialAd() ||
        !UserStrategy::IsShowFloatAd())
        return;
    if (GameObject* tile = FloatVideoAd::createObject(gameObject()))
        floatVideoAd = tile->GetComponent<FloatVideoAd>();
}

}  // namespace bm
