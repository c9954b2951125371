/*
 * Sets up the home screen from the player's progress, chooses what pops up at the start and runs
 * the flying pig's cycle. Start hides entries, tries the daily notices and then the other popups,
 * in that order, because the notices leave isHideWelcomeDialog for ShowPopupAtStart to read.
 * isEnableShowFloatPig_ drives the pig: Update polls it, ShowFloatPig clears it when it schedules
 * a pig, and HideFlappySurprise sets it again once the pig has left. The button handlers open a
 * dialog or scene, and several of them report the click.
 */
#include "stage/home_controller_new.h"

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/eased.h"
#include "framework/events/event_name.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "rewards/coin_setter.h"
#include "rewards/daily_reward_coins_dialog.h"
#include "rewards/float_pig_dialog.h"
#include "rewards/shop_dialog.h"
#include "rewards/vip_daily_reward_dialog.h"
#include "screens/home_controller.h"
#include "stage/booster_button.h"
#include "stage/stage_controller.h"
#include "stage/stage_guide_dialog.h"
#include "stage/stage_showcase_dialog.h"
#include "stage/stage_upgrade_button.h"
#include "stage/stage_upgrade_msg.h"
#include "stage/stick_upgrade_manager.h"
#include "stage/stickman_showcase_dialog.h"
#include "stage/welcome_back_stage_dialog.h"

namespace bm {
namespace {

// This name and the next serve both to test whether the dialog is available and to open it, so an
// entry is hidden by the same name it would open.
constexpr const char* kCosmeticsShop = "InkBottlesShopDialog";
constexpr const char* kBundleOffer = "SuperiorBundleDialog";
constexpr int kDailyCoins = 500;

void Hide(const Weak<GameObject>& object) {
    if (object) object->SetActive(false);
}

template <class C>
void HideWidget(const Weak<C>& widget) {
    if (widget) widget->gameObject()->SetActive(false);
}

// Entries whose dialog or page is not part of the game stay hidden, so nothing leads nowhere.
void HideUnless(const Weak<GameObject>& object, bool available) {
    if (!available) Hide(object);
}

// Joins item upgrades, stickman upgrades and venue: 4, 2 and 3 give "4_2_3". The fallback matches
// the values the event parameters use when there is no store.
std::string StageLabel(StickUpgradeManager* store) {
    if (!store) return "0_0_1";
    return std::to_string(store->GetTotalItemUpgradeLevel()) + "_" +
           std::to_string(store->GetTotalStickmanUpgradeLevel()) + "_" +
           std::to_string(store->GetStageLevel());
}

}  // namespace

void HomeControllerNew::Fields(FieldReader& f) {
    f("stickmanEntryButton", stickmanEntryButton)("removeAdButton", removeAdButton);
    f("shopButton", shopButton)("stageStatusButton", stageStatusButton);
    f("playLevel", playLevel)("panel", panel);
    f("itemUpgradeButton", itemUpgradeButton)("stickmanUpgradeButton", stickmanUpgradeButton);
    f("boosterButton", boosterButton)("stageUpgradeMsgPrefab", stageUpgradeMsgPrefab);
    f("stageController", stageController)("challengeButton", challengeButton);
    f("flappySurprisePrefab", flappySurprisePrefab);
}

void HomeControllerNew::Start() {
    // A static outlives the screen, so it is cleared here; otherwise a level started after a
    // challenge could still be taken for one.
    SceneNavigator::mIsChallenge = false;
    // On the very first launch these entries go whatever the progress says. isFirstLaunch also
    // keeps ShowPopupAtStart from enabling the pig.
    if (CPlayerPrefs::IsFirstTimePlay() && UserStrategy::IsFirstLaunch()) {
        Hide(stickmanEntryButton);
        Hide(removeAdButton);
        HideWidget(itemUpgradeButton);
        HideWidget(stickmanUpgradeButton);
        HideWidget(boosterButton);
        isFirstLaunch = true;
    }
    HideByProgress();
    int display = GameRecord::GetDisplayLevel(GameRecord::CurrentLevel());
    if (challengeButton)
        challengeButton->SetActive(display >= 60 && World::Get().SceneExists("ChallengeList"));
    // Loads the boost video ahead of need. It is skipped if one is loaded already, or if the free
    // pig is on and a free boost is left.
    if (!(UserStrategy::IsShowFreeFloatPig() && CPlayerPrefs::GetFreeBoostTimes() > 0) &&
        !AppHintRewardAd::Boost().IsLoaded())
        AppHintRewardAd::Boost().LoadAd();
    if (playLevel) playLevel->text = Format("{0}", display);
    CoinSetter::isPositionRight = true;
    ShowDailyOrNotified();

    Reg& reg = Reg::Get();
    reg.EventDispatcher.AddEventListener(EventName::EVENT_START_GAME, this,
                                         &HomeControllerNew::OnStartGame);
    reg.EventDispatcher.AddEventListener(EventName::STAGE_UPGRADE_DLG_CLOSED, this,
                                         &HomeControllerNew::OnUpgradeClosed);
    reg.EventDispatcher.AddEventListener(EventName::STAGE_LEVEL_UP_STAGE_MSG, this,
                                         &HomeControllerNew::OnStageLevelUpMsg);
    reg.OnRefreshUpgradeButton.AddListener(this, &HomeControllerNew::UpdateUpgradeButtons);
    reg.OnShowFloatPig.AddListener(this, &HomeControllerNew::ShowFloatPig);
    listening_ = true;

    // The listeners are in place by now, so an event sent by a dialog as it opens is heard.
    ShowPopupAtStart();
    SoundHelper::StopBackground();
    UpdateUpgradeButtons();
    // Checked on every start of this screen, so a subscription unlocked since the last visit takes
    // effect here.
    if (PlatformUtils::IsWeeklySubscribeUnlocked())
        if (StickUpgradeManager* store = StickUpgradeManager::Instance())
            store->UnlockVIPStickman();
    reg.isLaunchHomePage = true;
}

// Only hides, never shows, so an entry that should appear must be active in the template. With 7
// levels passed the two upgrade buttons stay and the booster is hidden; it stays from 11 on.
void HomeControllerNew::HideByProgress() {
    int passed = GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel());
    if (passed <= 0) HideWidget(itemUpgradeButton);
    if (passed <= 5) {
        Hide(stickmanEntryButton);
        HideWidget(stickmanUpgradeButton);
    }
    if (passed <= 10) HideWidget(boosterButton);
    HideUnless(shopButton, DialogUtil::IsAvailable(kCosmeticsShop));
    HideUnless(removeAdButton, DialogUtil::IsAvailable(kBundleOffer));
}

void HomeControllerNew::ShowDailyOrNotified() {
    Reg& reg = Reg::Get();
    // The notified reward takes the place of both daily notices on this visit.
    if (PlatformUtils::IsFromRewardNotify() && !reg.isFromRewardNotify) {
        HomeController::ShowNotifiedReward();
        return;
    }
    // Each notice marks its day itself in the moment it credits the coins; one that does not
    // open leaves the day unspent.
    if (UserStrategy::IsSuperiorBundleCoinEnabel()) {
        // The flag is set only if the notice really opened, so a failed one does not cost the
        // player the welcome dialog. When both notices are due the bundle goes first and the
        // subscription waits for a later start.
        if (DialogUtil::Show<DailyRewardCoinsDialog>(
                DailyRewardCoinsDialogContext(kDailyCoins, "", DailyAllowance::SuperiorBundle)))
            isHideWelcomeDialog = true;
    } else if (UserStrategy::IsSubscriptionRewardCoinsEnabel()) {
        if (DialogUtil::Show<VIPDailyRewardDialog>(VIPDailyRewardDialogContext(
                false, kDailyCoins, "", DailyAllowance::VipSubscription)))
            isHideWelcomeDialog = true;
    }
}

// Tries the popups in a fixed order: item upgrade guide, boost guide, won stickman, welcome back.
// Each of the first three returns, so the flags of those after it stay set for the next start.
// Only the welcome dialog gives way to a daily notice.
void HomeControllerNew::ShowPopupAtStart() {
    Reg& reg = Reg::Get();
    int passed = GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel());
    if (passed == 1 && !CPlayerPrefs::IsShowStageUpgradeGuide()) {
        DialogUtil::ShowDialogWithContext(
            StageGuideDialog::kName,
            StageGuideDialogContext(StageGuideType::ItemUpgrade, stageController.Get(), ""));
        CPlayerPrefs::SetStageGuideShow(true);
        return;
    }
    if (reg.isShowBoostGuide) {
        // Cleared before the dialog opens, so coming home again does not repeat the guide.
        reg.isShowBoostGuide = false;
        DialogUtil::ShowDialogWithContext(
            StageGuideDialog::kName,
            StageGuideDialogContext(StageGuideType::Boost, stageController.Get(), ""));
        return;
    }
    if (reg.isShowStickmanShowcaseDialog && reg.rareStickmanItem) {
        // Copied first, because the reset below destroys the stored item that the dialog's context
        // is built from.
        StickUpgradeItem won = *reg.rareStickmanItem;
        reg.isShowStickmanShowcaseDialog = false;
        reg.rareStickmanItem.reset();
        DialogUtil::ShowDialogWithContext(StickmanShowcaseDialog::kName,
                                          StickmanShowcaseDialogContext(won, ""));
        return;
    }
    if (!isHideWelcomeDialog) {
        // With no welcome dialog the pig may come right away. In the other cases, a guide, an open
        // dialog or the first launch, it waits for OnShowFloatPig.
        if (!WelcomeBackStageDialog::ShowDialog(this) && !isFirstLaunch)
            isEnableShowFloatPig_ = true;
    }
}

void HomeControllerNew::Update() {
    BasePageController::Update();
    // ShowFloatPig leaves the flag set while the pig is not yet due, so this asks again each frame
    // until it is.
    if (isEnableShowFloatPig_) ShowFloatPig();
}

void HomeControllerNew::OnDestroy() {
    // Stands before the early return, so a pending hide timer is stopped even when there are no
    // listeners to remove.
    DestroyHideFloatPigTask();
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg& reg = Reg::Get();
    reg.EventDispatcher.RemoveEventListener(EventName::EVENT_START_GAME, this,
                                            &HomeControllerNew::OnStartGame);
    reg.EventDispatcher.RemoveEventListener(EventName::STAGE_UPGRADE_DLG_CLOSED, this,
                                            &HomeControllerNew::OnUpgradeClosed);
    reg.EventDispatcher.RemoveEventListener(EventName::STAGE_LEVEL_UP_STAGE_MSG, this,
                                            &HomeControllerNew::OnStageLevelUpMsg);
    reg.OnRefreshUpgradeButton.RemoveListener(this, &HomeControllerNew::UpdateUpgradeButtons);
    reg.OnShowFloatPig.RemoveListener(this, &HomeControllerNew::ShowFloatPig);
}

void HomeControllerNew::UpdateUpgradeButtons() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    // Without a store the buttons keep what they had.
    if (!store) return;
    if (itemUpgradeButton)
        itemUpgradeButton->SetContent(store->GetCurrentUpgradeItem(),
                                      StageUpgradeButtonType::ItemUpgrade, false);
    if (stickmanUpgradeButton)
        stickmanUpgradeButton->SetContent(store->GetCurrentStickmanUpgradeItem(),
                                          StageUpgradeButtonType::StickmanUpgrade, false);
}

void HomeControllerNew::ShowStageUpgradeMsg() {
    if (stageUpgradeMsgPrefab.empty()) return;
    // Without a panel the message is made with no parent; if the template cannot be made, nothing
    // is shown.
    GameObject* made =
        Templates::Instantiate(stageUpgradeMsgPrefab, panel ? &panel->transform() : nullptr);
    if (auto* msg = made ? made->GetComponent<StageUpgradeMsg>() : nullptr) msg->Show();
}

// The flying pig.

void HomeControllerNew::ShowFloatPig() {
    if (PlatformUtils::IsHideFlyPigFuncOn() || !CPlayerPrefs::IsShowFloatPig()) return;
    // Must be cleared before the delay starts, or Update would schedule another pig in every frame
    // of it.
    isEnableShowFloatPig_ = false;
    Timer::Schedule(
        kPigDelay,
        [this] {
            // The time is recorded when the pig appears, not when it is scheduled, so a screen
            // left during the delay does not use up a showing.
            CPlayerPrefs::RecordFloatPigShowTime();
            ShowFlappySurprise();
            StartHideFloatPigTask();
        },
        this);
}

void HomeControllerNew::ShowFlappySurprise() {
    if (flappySurprisePrefab.empty()) return;
    // OnShowFloatPig can bring a new pig while one is still flying; the old one is removed, so
    // there is one at most.
    if (flappySurpriseObj_) World::Get().Destroy(flappySurpriseObj_.Get());
    GameObject* pig =
        Templates::Instantiate(flappySurprisePrefab, panel ? &panel->transform() : nullptr);
    // Stored before the null test, so a pig that could not be made leaves the pointer empty and
    // HideFlappySurprise goes straight to its end.
    flappySurpriseObj_ = pig;
    if (!pig) return;
    if (auto* button = pig->GetComponentInChildren<Button>())
        button->onClick.AddListener(this, &HomeControllerNew::OnFlappySurpriseClicked);
}

void HomeControllerNew::OnFlappySurpriseClicked() {
    bool boosting = boosterButton && boosterButton->IsBoosting();
    if (DialogUtil::IsAvailable(FloatPigDialog::kName))
        DialogUtil::ShowDialogWithContext(FloatPigDialog::kName,
                                          FloatPigDialogContext(boosting, ""));
    // The hide timer has to stop first, or it could fire and start a second shrink on the same
    // pig.
    DestroyHideFloatPigTask();
    // Recorded again, which moves the mark from the pig's appearance to the click.
    CPlayerPrefs::RecordFloatPigShowTime();
    HideFlappySurprise([this] {
        if (flappySurpriseObj_) World::Get().Destroy(flappySurpriseObj_.Get());
    });
}

void HomeControllerNew::StartHideFloatPigTask() {
    // Drops a timer left from an earlier pig, which would otherwise send the new one away too
    // early.
    DestroyHideFloatPigTask();
    hideFloatPigCoroutine = Timer::Schedule(
        kPigStay,
        [this] {
            // The timer has fired, so its handle is cleared and DestroyHideFloatPigTask will not
            // stop a finished one.
            hideFloatPigCoroutine = 0;
            HideFlappySurprise({});
        },
        this);
}

void HomeControllerNew::DestroyHideFloatPigTask() {
    // Zero stands for no timer, so this may be called at any time, also twice in a row.
    if (hideFloatPigCoroutine) StopRoutine(hideFloatPigCoroutine);
    hideFloatPigCoroutine = 0;
}

void HomeControllerNew::HideFlappySurprise(std::function<void()> onComplete) {
    // Ends one round of the cycle. The caller's action runs before the pig is destroyed, and the
    // flag is set last, so Update can ask for the next pig only once this one is dealt with.
    auto finish = [this, onComplete] {
        if (onComplete) onComplete();
        if (flappySurpriseObj_) World::Get().Destroy(flappySurpriseObj_.Get());
        isEnableShowFloatPig_ = true;
    };
    // With no pig to shrink the round still has to end, or the flag would stay cleared and Update
    // would not ask for another.
    if (!flappySurpriseObj_) {
        finish();
        return;
    }
    auto shrink = Eased(Tweens::Scale(flappySurpriseObj_->transform(), 0, 0.2f), Ease::InBack);
    // Unscaled time lets the pig leave while game time is stopped. The link is to this screen's
    // object, not the pig's, because finish uses this and must not run after the screen is gone.
    shrink->SetUnscaledTime().SetLink(gameObject());
    shrink->OnComplete(finish);
}

// Buttons.

void HomeControllerNew::OnStartGame(const AppEvent<>&) {
    // The event takes the same path as the play button, so both start the level and send the same
    // reports.
    OnStartClick();
}

void HomeControllerNew::OnStartClick() {
    HomeController::StartCurrentLevel();
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    params["item_upgrade_level"] = std::to_string(store ? store->GetTotalItemUpgradeLevel() : 0);
    params["stickman_upgrade_level"] =
        std::to_string(store ? store->GetTotalStickmanUpgradeLevel() : 0);
    params["stage_level"] = std::to_string(store ? store->GetStageLevel() : 1);
    // Levels and coins go out as text, with the coins cut to whole numbers: 1234.7 is sent as
    // "1234".
    params["coin_volume"] = std::to_string(static_cast<int>(GameRecord::CoinsVolume()));
    FirebaseAnalyticsUtil::SendEvent("tap_start", params.dump());
    PlatformUtils::ReportEvent("stage", "play", StageLabel(store));
}

void HomeControllerNew::OnStageStatusClicked() {
    // The dialog opens first; the report then describes the state the player has at the click.
    DialogUtil::ShowDialog(StageShowcaseDialog::kName);
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    params["item_upgrade_level"] = std::to_string(store ? store->GetTotalItemUpgradeLevel() : 0);
    params["stickman_upgrade_level"] =
        std::to_string(store ? store->GetTotalStickmanUpgradeLevel() : 0);
    params["coin_volume"] = std::to_string(static_cast<int>(GameRecord::CoinsVolume()));
    params["stage_level"] = std::to_string(store ? store->GetStageLevel() : 1);
    FirebaseAnalyticsUtil::SendEvent("next_stage", params.dump());
    PlatformUtils::ReportEvent("stage", "next_stage", StageLabel(store));
}

void HomeControllerNew::OnSettingsClicked() {
    SceneNavigator::GotoSettings(true);
    UserBehaviorUtil::TrackUserBehavior("home", "setting", false);
}

void HomeControllerNew::OnBottleShopClicked() {
    // No check here: HideByProgress hides the shop button when this dialog is not available.
    DialogUtil::ShowDialog(kCosmeticsShop);
    UserBehaviorUtil::TrackUserBehavior("home", "shop", false);
}

void HomeControllerNew::OnInkButtonClicked() {
    ShopDialog::ShowDialog(true);
}

void HomeControllerNew::OnStickmanEntryClicked() {
    // Opened by name alone, without the won stickman that ShowPopupAtStart passes in a context.
    DialogUtil::ShowDialog(StickmanShowcaseDialog::kName);
}

void HomeControllerNew::OnRemoveAdsClicked() {
    // As with the shop, the button is hidden at the start when this dialog is not available.
    DialogUtil::ShowDialog(kBundleOffer);
    PlatformUtils::ReportRealTimeEvent("home", "vip", "click");
    UserBehaviorUtil::TrackUserBehavior("home", "vip", false);
}

void HomeControllerNew::OnChallengeClicked() {
    // Start shows this button only from display level 60 and when the scene exists; the handler
    // relies on that and does not test it again.
    HomeController::OpenChallengeList();
}

}  // namespace bm
