/*
 * Sets up the classic home in Start, which decides the entries to show, fills the badge and
 * challenge text, registers for EVENT_START_GAME and may raise one reward dialog. The page
 * publishes itself through instance_, by which HomeBall reports the end of the title animation.
 * Taps and the start event lead to small handlers that navigate or open a dialog. The running
 * sequences are kept as members so that OnDestroy can kill them; it also undoes the registration
 * and the published instance.
 */
#include "screens/home_controller.h"

#include <string>

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/challenge_config.h"
#include "data/challenge_infos.h"
#include "data/game_record.h"
#include "data/pref_keys.h"
#include "data/user_behavior_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/events/app_event.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/localization/localized_text.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/reg.h"
#include "framework/time_util.h"
#include "platform/analytics_helper.h"
#include "platform/platform_utils.h"
#include "rewards/coin_setter.h"
#include "rewards/daily_reward_coins_dialog.h"
#include "rewards/float_coin_gift.h"
#include "rewards/gift_remind_dialog.h"
#include "rewards/remove_ads_button.h"
#include "rewards/reward_notice_contexts.h"
#include "rewards/shop_dialog.h"
#include "screens/level_flags.h"

namespace bm {
namespace {

// This name and the next serve both the availability check in Start and the button's tap, so a
// visible button has something to open.
constexpr const char* kCosmeticsShop = "InkBottlesShopDialog";
constexpr const char* kBundleOffer = "SuperiorBundleDialog";

}  // namespace

void HomeController::Fields(FieldReader& f) {
    f("tapToStartText", tapToStartText);
    f("challengeButton", challengeButton)("challengeInfoText", challengeInfoText)("challengeIcon",
                                                                                  challengeIcon);
    f("badge", badge)("badgeNewLevel", badgeNewLevel);
    f("shopButton", shopButton)("removeAdButton", removeAdButton)("cointText", cointText);
    f("floatCoinGift", floatCoinGift);
    f("titleLeftWordImage", titleLeftWordImage)("titleRightWordImage", titleRightWordImage);
    f("letterAImage", letterAImage)("ballImage", ballImage)("starImage", starImage);
    f("ballParticlePrefab", ballParticlePrefab)("starParticlePrefab", starParticlePrefab);
}

void HomeController::Start() {
    instance_ = this;
    SceneNavigator::mIsChallenge = false;
    PlayTapButtonAnim();
    // The flag is static, so coming back home in the same process shows the finished title.
    if (!launchAnimationPlayed) {
        launchAnimationPlayed = true;
        PlayLaunchAnimation();
    } else {
        ShowTitleAtRest();
    }

    // Entries a page opens by name stay hidden while their page or dialog is not part of the
    // game, so nothing on the page leads nowhere.
    SetShown(shopButton, DialogUtil::IsAvailable(kCosmeticsShop));
    SetShown(removeAdButton,
             !RemoveAdsButton::ShouldHide() && DialogUtil::IsAvailable(kBundleOffer));
    SetShown(challengeButton,
             UserStrategy::IsChallengeUnlocked() && World::Get().SceneExists("ChallengeList"));
    // Must follow the SetShown calls above, which would otherwise turn these entries back on.
    if (CPlayerPrefs::IsFirstTimePlay() && UserStrategy::IsFirstLaunch()) {
        SetShown(shopButton, false);
        SetShown(removeAdButton, false);
        SetShown(challengeButton, false);
        if (cointText) cointText->gameObject()->SetActive(false);
    }
    CoinSetter::isPositionRight = true;
    SetRedDots();
    SetChallengeInfo();

    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_START_GAME, this,
                                                &HomeController::OnStartGame);
    // Lets OnDestroy skip the removal for a page destroyed before Start got this far.
    listening_ = true;

    // A notification reward goes before the daily one. ShowNotifiedReward sets isFromRewardNotify,
    // so the next Start in this process falls through to the check for the daily 500 coins.
    if (!Reg::Get().isFromRewardNotify && PlatformUtils::IsFromRewardNotify()) {
        ShowNotifiedReward();
    } else if (PlatformUtils::IsSuperiorBundleUnlocked() &&
               TimeUtil::IsLater(TimeUtil::GetCurentUnixTimeStamp(),
                                 CPlayerPrefs::GetLastRewardCoinGotTime())) {
        // The notice marks the day itself, in the same moment it credits the coins.
        DialogUtil::ShowDialogWithContext(
            DailyRewardCoinsDialog::kName,
            DailyRewardCoinsDialogContext(500, "", DailyAllowance::SuperiorBundle));
    }
    if (cointText)
        if (auto* counter = cointText->gameObject()->GetComponent<CoinSetter>())
            counter->SetPageName("home");
    if (floatCoinGift && UserStrategy::IsShowFloatCoin()) floatCoinGift->StartAnim();
}

void HomeController::OnDestroy() {
    // A newer page may already have taken instance_; clearing it then would cut HomeBall off from
    // that page.
    if (instance_.Get() == this) instance_ = nullptr;
    StopRedDotAnim();
    if (blinkAnim) blinkAnim->Kill();
    if (launchAnim) launchAnim->Kill();
    // At shutdown Reg may be gone before the page.
    if (listening_ && Reg::exists())
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_START_GAME, this,
                                                       &HomeController::OnStartGame);
    listening_ = false;
}

// Turns the notification's tag into a dialog: "coin" offers 200 coins, "ball" a random ball,
// "scratcherCard" the card, "spin" and "chest" the same spin dialog. Each path sets
// isFromRewardNotify, even when no dialog could be shown, so a failed reward is logged once and
// not tried again.
void HomeController::ShowNotifiedReward() {
    std::string tag = PlatformUtils::GetRewardNotifyTag();
    const char* dialog = nullptr;
    if (tag == "coin" || tag == "ball") {
        Dialog* shown =
            tag == "coin"
                ? DialogUtil::ShowDialogWithContext(
                      GiftRemindDialog::kName,
                      GiftRemindDialogContext(GiftType::Coin_200, 200, false, true, ""))
                : DialogUtil::ShowDialogWithContext(
                      GiftRemindDialog::kName,
                      GiftRemindDialogContext(
                          GiftType::Ball, BallManager::Instance().GetRandomBallType(), true, ""));
        if (!shown)
            Log::Warning("reward notification \"" + tag + "\" has no reward dialog to show");
        Reg::Get().isFromRewardNotify = true;
        return;
    }
    if (tag == "scratcherCard")
        dialog = "ScratcherCardDialog";
    else if (tag == "spin" || tag == "chest")
        dialog = "SpinRewardDialog";
    // The reward dialogs come with the rewards screens; until then the launch is only marked.
    if (!dialog || !DialogUtil::IsAvailable(dialog) || !DialogUtil::ShowDialog(dialog))
        Log::Warning("reward notification \"" + tag + "\" has no reward dialog to show");
    Reg::Get().isFromRewardNotify = true;
}

// Called by Start and again by OnLaunchAnimationFinished. One round lasts 1.2 + 0.2 + 1.2 + 0.3 =
// 2.9 s and repeats until the sequence is killed.
void HomeController::PlayTapButtonAnim() {
    if (!tapToStartText) return;
    // One blink at a time: a second one would fight the first over the same alpha.
    if (blinkAnim) blinkAnim->Kill();
    Text& text = *tapToStartText;
    blinkAnim = Sequence::Create();
    blinkAnim->Append(Tweens::Fade(text, 0, 1.2f))
        .AppendInterval(0.2f)
        .Append(Tweens::Fade(text, 1, 1.2f))
        .AppendInterval(0.3f);
    blinkAnim->SetLoops(-1).SetLink(text.gameObject());
}

// Only the challenge badge can light up here; badgeNewLevel is hidden each time.
void HomeController::SetRedDots() {
    if (badgeNewLevel) badgeNewLevel->gameObject()->SetActive(false);
    if (!badge) return;
    bool news = CPlayerPrefs::IsChallengeNewChange();
    badge->gameObject()->SetActive(news);
    if (news) PlayRedDotAnim(*badge);
}

void HomeController::PlayRedDotAnim(UiImage& image) {
    StopRedDotAnim();
    Transform& t = image.transform();
    // A pulse killed midway can leave a scale between 1 and 1.1; the new one must start from 1.
    t.SetLocalScale({1, 1, 1});
    redDotAnim = Sequence::Create();
    // Two beats in 1.8 s: 0.8 of rest, then twice 0.2 up, 0.2 down and 0.1 still.
    redDotAnim->AppendInterval(0.8f)
        .Append(Tweens::Scale(t, 1.1f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(t, 1.1f, 0.2f))
        .Append(Tweens::Scale(t, 1, 0.2f))
        .AppendInterval(0.1f);
    redDotAnim->SetLoops(-1).SetLink(image.gameObject());
}

void HomeController::StopRedDotAnim() {
    if (redDotAnim) redDotAnim->Kill();
    // Dropping the pointer turns a repeated call into a no-op; PlayRedDotAnim and OnDestroy both
    // call this without asking whether a pulse runs.
    redDotAnim.reset();
}

// Shows the last challenge with its icon and playing chapter, or the general entry text when there
// is none to continue.
void HomeController::SetChallengeInfo() {
    int id = CPlayerPrefs::GetInt(PrefKeys::LastChallengeId, 0);
    // No stored id means challenge 5.
    if (id == 0) id = 5;
    ChallengeInfos* infos = ChallengeInfos::Instance();
    // The order guards the calls: an id below 1 or missing infos never reaches
    // IsEverChallengeFinished, and a finished challenge counts as none.
    const ChallengeConfig* config = id >= 1 && infos && !infos->IsEverChallengeFinished(id)
                                        ? infos->GetChallengeConfig(id)
                                        : nullptr;
    if (config) {
        if (challengeIcon) {
            // Without a sprite the icon keeps the picture it had.
            if (auto sprite = ChallengeInfos::GetChallengeSprite(config->nameKey))
                challengeIcon->sprite = *sprite;
            challengeIcon->gameObject()->SetActive(true);
        }
        if (challengeInfoText)
            challengeInfoText->text = LocalizedText::Text("challenge") + " " +
                                      std::to_string(infos->GetPlayingChapter(id));
        return;
    }
    if (challengeIcon) challengeIcon->gameObject()->SetActive(false);
    if (challengeInfoText) {
        if (auto* rect = challengeInfoText->gameObject()->GetComponent<RectTransform>()) {
            // Only x changes: with the icon hidden the text moves to 0 and keeps its height. A
            // text at (60, -8) goes to (0, -8).
            Vec2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition({0, at.y});
        }
        challengeInfoText->text = LocalizedText::Text("entry_challenges");
    }
}

// The event takes the same path as a tap on the play control.
void HomeController::OnStartGame(const AppEvent<>&) {
    OnStartClick();
}

void HomeController::OnStartClick() {
    StartCurrentLevel();
}

void HomeController::StartCurrentLevel() {
    // Clearing the flag also ends the first-launch hiding in Start, so the shop and challenge
    // buttons can appear on the next visit.
    if (CPlayerPrefs::IsFirstTimePlay()) {
        CPlayerPrefs::SetFirstTimePlay(false);
        Reg::Get().isRecordUserBehavior = true;
    }
    // OpenChallengeList may have left this true; play from home is a normal level.
    SceneNavigator::mIsChallenge = false;
    // Goes before GotoLevel, so the level opens without flags from an earlier run.
    ClearLevelFlags();
    SceneNavigator::GotoLevel(GameRecord::CurrentLevel(), true);
    UserBehaviorUtil::TrackUserBehavior("home", "tap_start", false);
    AnalyticsHelper::LogHomeStart();
}

void HomeController::OnSettingsClicked() {
    SceneNavigator::GotoSettings(true);
    UserBehaviorUtil::TrackUserBehavior("home", "setting", false);
}

void HomeController::OnBottleShopClicked() {
    // No check here: Start hides the button when the dialog is not available.
    DialogUtil::ShowDialog(kCosmeticsShop);
    UserBehaviorUtil::TrackUserBehavior("home", "shop", false);
}

void HomeController::OnRemoveAdsClicked() {
    DialogUtil::ShowDialog(kBundleOffer);
    PlatformUtils::ReportRealTimeEvent("vip", "home", "click");
    UserBehaviorUtil::TrackUserBehavior("home", "vip", false);
}

void HomeController::OnInkButtonClicked() {
    ShopDialog::ShowDialog(true);
}

void HomeController::OnChallengeClicked() {
    OpenChallengeList();
}

void HomeController::OpenChallengeList() {
    // Names the player's current level, not a challenge; it only labels the report below.
    std::string label = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    // Set before navigating, so the list page opens already in challenge mode; Start and
    // StartCurrentLevel set it back.
    SceneNavigator::mIsChallenge = true;
    SceneNavigator::GotoChanllengeList(true, true);
    PlatformUtils::ReportEvent("ch_entry", "home_page", label);
    UserBehaviorUtil::TrackUserBehavior("home", "challenge_entry", false);
}

}  // namespace bm
