/*
 * Runs a timed boost and pays its taps out through OnBoostTrigger. A click reaches OnBoost
 * directly with a free boost, through OnBoostCountDownTrigger in the guide, or after a rewarded
 * video whose events are matched to this button by isAdClick_. OnBoost sets the countdown and the
 * taps owed; Update then pays the gap between heartCount and the time left until nothing is owed.
 * Start registers the listeners, and OnDestroy takes the same ones off.
 */
#include "stage/booster_button.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "framework/dialogs/toast.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

void BoosterButton::Fields(FieldReader& f) {
    f("boostText", boostText)("speedText", speedText)("coinText", coinText);
    f("upgradeMark", upgradeMark)("upgradeText", upgradeText)("freeText", freeText);
    f("videoImage", videoImage);
}

void BoosterButton::Start() {
    Reg& reg = Reg::Get();
    reg.EventDispatcher.AddEventListener(EventName::EVENT_BOOST_SPEED, this,
                                         &BoosterButton::OnBoostEvent);
    reg.EventDispatcher.AddEventListener(EventName::BOOST_VIDEO_REWARDED, this,
                                         &BoosterButton::OnVideoReward);
    reg.EventDispatcher.AddEventListener(EventName::BOOST_VIDEO_LOADED, this,
                                         &BoosterButton::OnVideoLoaded);
    reg.EventDispatcher.AddEventListener(EventName::BOOST_VIDEO_CLOSED, this,
                                         &BoosterButton::OnVideoClosed);
    reg.OnBoostCountDownTrigger.AddListener(this, &BoosterButton::OnBoostCountDownStart);
    listening_ = true;
    if (coinText) coinText->text = Format("{0}", BOOST_COINS);
    UpdateButton();
}

void BoosterButton::OnDestroy() {
    // Without a finished Start there is nothing to take off, and at shutdown Reg may already be
    // gone.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg& reg = Reg::Get();
    reg.EventDispatcher.RemoveEventListener(EventName::EVENT_BOOST_SPEED, this,
                                            &BoosterButton::OnBoostEvent);
    reg.EventDispatcher.RemoveEventListener(EventName::BOOST_VIDEO_REWARDED, this,
                                            &BoosterButton::OnVideoReward);
    reg.EventDispatcher.RemoveEventListener(EventName::BOOST_VIDEO_LOADED, this,
                                            &BoosterButton::OnVideoLoaded);
    reg.EventDispatcher.RemoveEventListener(EventName::BOOST_VIDEO_CLOSED, this,
                                            &BoosterButton::OnVideoClosed);
    reg.OnBoostCountDownTrigger.RemoveListener(this, &BoosterButton::OnBoostCountDownStart);
}

// Update calls this every frame, so the free count and the speed label follow changes made
// elsewhere without an event of their own.
void BoosterButton::UpdateButton() {
    int free = CPlayerPrefs::GetFreeBoostTimes();
    if (upgradeMark) upgradeMark->SetActive(free > 0);
    if (upgradeText && free > 0) upgradeText->text = Format("{0}", free);
    if (freeText) freeText->SetActive(free > 0);
    if (videoImage) videoImage->SetActive(free <= 0);
    ShowSpeed();
}

void BoosterButton::LoadAd() {
    // A free boost needs no video. Callers spend the free boost first, so the count tested here is
    // the one the next click will meet.
    if (CPlayerPrefs::GetFreeBoostTimes() <= 0) AppHintRewardAd::Boost().LoadAd();
}

void BoosterButton::OnBoosterClicked() {
    if (isBoosting) return;
    double now = Time::realtimeSinceStartup();
    // The start value of -1 lets the first click through. After a click at 10.0 s one at 11.5 s is
    // dropped, and as a dropped click does not move the mark, one at 12.0 s counts again.
    if (clickLastTime >= 0 && now - clickLastTime < CLICK_TIME_LIMIT) return;
    clickLastTime = now;
    if (isFromGuide) {
        // This button listens to the trigger itself, so OnBoostCountDownStart starts the boost;
        // calling OnBoost here as well would start it twice.
        Reg::Get().OnBoostCountDownTrigger.Invoke();
        Reg::Get().OnGuideDialogClose.Invoke();
        if (CPlayerPrefs::GetFreeBoostTimes() > 0) {
            CPlayerPrefs::RemoveFreeBoostTimes();
            LoadAd();
        }
        return;
    }
    if (CPlayerPrefs::GetFreeBoostTimes() > 0) {
        OnBoost(COUNT_DOWN_SECONDS);
        CPlayerPrefs::RemoveFreeBoostTimes();
        LoadAd();
        return;
    }
    AppHintRewardAd& ad = AppHintRewardAd::Boost();
    if (ad.IsLoadedWhenShow()) {
        ad.ShowAd();
        isAdClick_ = true;
        isRewarded = false;
    } else {
        Toast::ShowToast("Ads is not available, try again later.");
    }
}

void BoosterButton::OnVideoReward(const AppEvent<std::string>&) {
    // Other screens show videos of this placement too, so only one started here counts. The reward
    // is just noted; the boost waits for OnVideoClosed, so its seconds do not run down behind the
    // video.
    if (!isAdClick_) return;
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void BoosterButton::OnVideoClosed(const AppEvent<>&) {
    if (!isAdClick_) return;
    // The video this button started has ended either way; left set, a later video of the same
    // placement shown by the flying pig would pay a second boost here.
    bool rewarded = isRewarded;
    isAdClick_ = false;
    isRewarded = false;
    if (rewarded) OnBoost(COUNT_DOWN_SECONDS);
}

void BoosterButton::OnBoost(int seconds) {
    std::string coins = std::to_string(static_cast<int>(GameRecord::CoinsVolume()));
    PlatformUtils::ReportEvent("stage", "boost_btn", coins);
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    // Without a store the report falls back to no upgrades and venue 1.
    params["item_upgrade_level"] = std::to_string(store ? store->GetTotalItemUpgradeLevel() : 0);
    params["stickman_upgrade_level"] =
        std::to_string(store ? store->GetTotalStickmanUpgradeLevel() : 0);
    params["stage_level"] = std::to_string(store ? store->GetStageLevel() : 1);
    params["coin_volume"] = coins;
    FirebaseAnalyticsUtil::SendEvent("boost_btn", params.dump());

    isBoosting = true;
    countDownTime = static_cast<float>(seconds);
    // Twenty seconds owe 600 taps. The value is set, not added, so what a running boost still owed
    // is replaced.
    heartCount = seconds * COUNT_PER_SECOND;
    if (boostText) boostText->text = Format("00:{0:00}", seconds);
    // Zero pays no taps; it lets listeners hear of the boost at once instead of at the first
    // payout.
    Reg::Get().OnBoostTrigger.Invoke(0);
}

void BoosterButton::OnBoostEvent(const AppEvent<int>& e) {
    if (e.data() <= 0) return;
    OnBoost(e.data());
    // Set after OnBoost, which leaves the flag alone; it lasts until the countdown ends in Update.
    isSpeeding = true;
}

// Shows x10 while a boost started by EVENT_BOOST_SPEED runs and x5 otherwise, also when idle.
void BoosterButton::ShowSpeed() {
    if (speedText) speedText->text = Format("x{0}", isSpeeding ? 10 : 5);
}

void BoosterButton::Update() {
    UpdateButton();
    if (!isBoosting) return;
    countDownTime -= Time::deltaTime();
    if (countDownTime > 0) {
        if (boostText) boostText->text = Format("00:{0:00}", static_cast<int>(countDownTime));
        // With 600 owed and 19.5 s left, t is 585 and 15 taps are paid. The fraction cut off here
        // stays in heartCount for a later frame, so the payouts add up to the full count at any
        // frame rate.
        int t = static_cast<int>(countDownTime * COUNT_PER_SECOND);
        if (heartCount - t > 0) {
            int owed = heartCount - t;
            heartCount = t;
            Reg::Get().OnBoostTrigger.Invoke(owed);
        }
        return;
    }
    countDownTime = 0;
    isBoosting = false;
    isSpeeding = false;
    if (boostText) boostText->text = "BOOST";
    // Pays what the last frames left over. The state is cleared before the call, so a listener
    // sees the boost as ended, and one that starts a new boost does not have it wiped.
    int owed = heartCount;
    heartCount = 0;
    if (owed > 0) Reg::Get().OnBoostTrigger.Invoke(owed);
}

}  // namespace bm
