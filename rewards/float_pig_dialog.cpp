/*
 * Offers one randomly chosen prize and pays it at most once through a free button, a rewarded
 * video or the close button. Show draws the prize, lays out the matching buttons and subscribes to
 * the boost video's events. A video pays when it closes, not when its reward arrives:
 * OnVideoRewarded leaves a flag that OnVideoClosed consumes. Pay and the boost branch set paid_,
 * which the button and video handlers check before giving anything.
 */
#include "rewards/float_pig_dialog.h"

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/reg.h"
#include "framework/timer.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"

namespace bm {

void FloatPigDialog::Fields(FieldReader& f) {
    f("rewardImage", rewardImage)("clockImage", clockImage)("videoCoinImage", videoCoinImage);
    f("coinRewardText", coinRewardText)("boostRewardText", boostRewardText)("coinText", coinText);
    f("videoText", videoText)("dialogContainer", dialogContainer)("watchVideoBtn", watchVideoBtn);
    f("freeBtn", freeBtn)("claimButton", claimButton)("videoIconImage", videoIconImage);
    f("videoLoadingImage", videoLoadingImage)("coinImage", coinImage)("rocketImage", rocketImage);
}

void FloatPigDialog::Show() {
    Dialog::Show();
    // Popped in on real time but play goes on: the stage keeps earning under the pig.
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    isShowFreeFloatPig_ = UserStrategy::IsShowFreeFloatPig();
    rewardCoin_ = Random::Range(30, 50);
    // The free pig skips the draw: its index stays on coins by video, but Layout and RewardType
    // look at the free flag first.
    if (isShowFreeFloatPig_) {
        UserStrategy::RecordShowFreeFloatPigTime();
        rewardIndex_ = kCoinsByVideo;
        multiple = 1;
    } else {
        multiple = 6;
        bool noBoost = dialogContext && dialogContext->IsDisableRandomBoost;
        // A roll below 10 gives the big free prize, 10 to 54 the boost and 55 upward coins by
        // video. With boosts disabled the roll is fixed at 99, which rules out the big free prize
        // as well as the boost.
        int r = noBoost ? 99 : Random::Range(0, 100);
        if (r < 10) {
            rewardIndex_ = kBigFreeCoins;
            rewardCoin_ = Random::Range(150, 200);
        } else {
            rewardIndex_ = r < 55 ? kBoostByVideo : kCoinsByVideo;
        }
    }
    // Layout must come before RefreshVideoButton, which relies on the button visibility and the
    // resting text position that Layout sets.
    Layout();
    RefreshVideoButton();
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::BOOST_VIDEO_REWARDED, this, &FloatPigDialog::OnVideoRewarded);
    bus.AddEventListener(EventName::BOOST_VIDEO_LOADED, this, &FloatPigDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::BOOST_VIDEO_CLOSED, this, &FloatPigDialog::OnVideoClosed);
    listening_ = true;
    // Taken once here, so a later click report names the level the pig appeared on even if play
    // has moved on. It has to be filled before the first report.
    levelInfo = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    Report("show");
}

void FloatPigDialog::Layout() {
    // The three flags exclude each other, and free wins: a free pig with the coins-by-video index
    // shows the free button and no claim button.
    bool free = isShowFreeFloatPig_ || rewardIndex_ == kBigFreeCoins;
    bool boost = !free && rewardIndex_ == kBoostByVideo;
    bool coinsByVideo = !free && rewardIndex_ == kCoinsByVideo;
    if (dialogContainer) {
        Vec2 size = dialogContainer->sizeDelta();
        dialogContainer->SetSizeDelta({size.x, coinsByVideo ? 1200.f : 1100.f});
    }
    if (freeBtn) freeBtn->gameObject()->SetActive(free);
    if (watchVideoBtn) watchVideoBtn->gameObject()->SetActive(!free);
    SetShown(claimButton, coinsByVideo);
    SetShown(videoCoinImage, coinsByVideo);
    if (videoText) {
        Color c = videoText->color;
        // Hidden through its alpha, so the object stays active while its position is still read
        // and moved.
        c.a = boost ? 1.f : 0.f;
        videoText->color = c;
    }
    SetShown(boostRewardText, boost);
    SetShown(clockImage, boost);
    SetShown(coinRewardText, !boost);
    // The picture keeps the template's frame: the art is vector and has no pixel size to keep.
    if (rewardImage) rewardImage->sprite = boost ? rocketImage : coinImage;
    if (coinText) coinText->text = std::to_string(rewardCoin_);
    if (videoText)
        if (auto* rect = videoText->gameObject()->GetComponent<RectTransform>())
            initPosY = rect->anchoredPosition().y;
}

void FloatPigDialog::RefreshVideoButton() {
    if (!watchVideoBtn || !watchVideoBtn->gameObject()->activeSelf()) return;
    bool ready = AppHintRewardAd::Boost().IsLoadedWhenShow();
    watchVideoBtn->interactable = ready;
    SetShown(videoIconImage, ready);
    SetShown(videoLoadingImage, !ready);
    if (videoText)
        if (auto* rect = videoText->gameObject()->GetComponent<RectTransform>())
            rect->SetAnchoredPosition(
                {rect->anchoredPosition().x, ready ? initPosY : initPosY - 10});
}

// The reward type is sent as -1 for the free pig and as the prize index otherwise.
void FloatPigDialog::Report(const std::string& action) const {
    PlatformUtils::ReportEvent("float_pig", action, std::to_string(RewardType()));
    nlohmann::ordered_json params;
    params["level_name"] = levelInfo;
    params["coin_volume"] = GameRecord::CoinsVolume();
    params["reward_type"] = RewardType();
    FirebaseAnalyticsUtil::SendEvent("float_pig_" + action, params.dump());
}

void FloatPigDialog::Pay(int coins, int coinMultiplier) {
    // Marked before the coins start flying, so later clicks or video events find the prize taken.
    paid_ = true;
    Vec3 from = rewardImage ? rewardImage->transform().position() : Vec3{0, 0, 0};
    AddCoinsAnimation::AddCoins(coins, from, coinMultiplier);
}

void FloatPigDialog::OnFreeClicked() {
    if (isClicked || paid_) return;
    isClicked = true;
    Pay(rewardCoin_, 3);
    // Leaves the coins a second to fly before the dialog goes; paid_ holds off other payments in
    // the meantime.
    Timer::Schedule(
        1, [this] { Close(); }, this);
    Report("click");
}

void FloatPigDialog::OnVideoClicked() {
    if (paid_) return;
    // Pays nothing here; the outcome is settled in OnVideoClosed.
    AppHintRewardAd::Boost().ShowAd();
    CPlayerPrefs::RecordFloatPigShowTime();
    Report("click");
}

void FloatPigDialog::OnVideoRewarded(const AppEvent<std::string>&) {
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void FloatPigDialog::OnVideoLoaded(const AppEvent<>&) {
    RefreshVideoButton();
}

void FloatPigDialog::OnVideoClosed(const AppEvent<>&) {
    // The flag is read and then cleared, so one reward cannot count for two closes. Closing a
    // video without a reward closes the dialog with no coins.
    bool rewarded = isRewarded && !paid_;
    isRewarded = false;
    CPlayerPrefs::RecordFloatPigShowTime();
    if (!rewarded) {
        // A second close after the prize is already on its way changes nothing.
        if (!paid_) Close();
        return;
    }
    if (rewardIndex_ == kBoostByVideo) {
        paid_ = true;
        Reg::Get().EventDispatcher.DispatchEventWith(EventName::EVENT_BOOST_SPEED, 30);
        Close();
        return;
    }
    // With 40 coins drawn and multiple at 6, the video pays 240.
    Pay(rewardCoin_ * multiple, 3);
    Timer::Schedule(
        1, [this] { Close(); }, this);
}

void FloatPigDialog::OnCloseClicked() {
    // The prize already paid is the only one: closing while it flies adds nothing.
    if (!paid_ && rewardIndex_ != kBoostByVideo) Pay(rewardCoin_, 1);
    Close();
}

void FloatPigDialog::Close() {
    if (tweener) tweener->Kill();
    Dialog::Close();
}

void FloatPigDialog::OnDestroy() {
    // Show may never have run, and the registry may already be gone at shutdown; in either case
    // there is nothing to unsubscribe from.
    if (!listening_ || !Reg::exists()) return;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::BOOST_VIDEO_REWARDED, this,
                            &FloatPigDialog::OnVideoRewarded);
    bus.RemoveEventListener(EventName::BOOST_VIDEO_LOADED, this, &FloatPigDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::BOOST_VIDEO_CLOSED, this, &FloatPigDialog::OnVideoClosed);
}

}  // namespace bm
