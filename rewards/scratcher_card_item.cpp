#include "rewards/scratcher_card_item.h"

#include "data/c_player_prefs.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/reg.h"
#include "platform/analytics_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "rewards/eraser_texure.h"
#include "rewards/rare_stickman_awards.h"

namespace bm {
namespace {

// The coin range of a coin prize, [low, high).
bool CoinRange(GiftType gift, int& low, int& high) {
    switch (gift) {
        case GiftType::Coin_50_200:
            low = 50, high = 200;
            return true;
        case GiftType::Coin_200_300:
            low = 200, high = 300;
            return true;
        case GiftType::Coin_300_500:
            low = 300, high = 500;
            return true;
        case GiftType::Coin_400_600:
            low = 400, high = 600;
            return true;
        case GiftType::Coin_800_1200:
            low = 800, high = 1200;
            return true;
        default:
            return false;
    }
}

}  // namespace

void ScratcherCardItem::Fields(FieldReader& f) {
    f("CostCoin", CostCoin)("rewardContainer", rewardContainer)("rewardCoinText", rewardCoinText);
    f("noRewardText", noRewardText)("image", image)("videoMaskImg", videoMaskImg);
    f("oneRocketImg", oneRocketImg)("twoRocketImage", twoRocketImage)("numImage", numImage);
    f("boostNumText", boostNumText)("eraser", eraser);
}

void ScratcherCardItem::Start() {
    if (CostCoin == 0) CostCoin = 200;
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_GET_REWARD, this,
                                                &ScratcherCardItem::OnGetReward);
    listeningReward = true;
}

bool ScratcherCardItem::Masked() const {
    return videoMaskImg && videoMaskImg->activeSelf();
}

void ScratcherCardItem::ShowNoReward() {
    SetShown(rewardContainer, false);
    SetShown(noRewardText, true);
}

void ScratcherCardItem::SetCardInfo(GiftType gift, bool needsVideo) {
    mCurGiftType = gift;
    SetShown(videoMaskImg, needsVideo);
    SetShown(noRewardText, false);
    SetShown(rewardContainer, true);
    SetShown(numImage, false);
    int low = 0, high = 0;
    if (CoinRange(gift, low, high)) {
        rewardCoin = Random::Range(low, high);
        if (image) image->sprite = "Images/ic_coins_p4";
        SetShown(rewardCoinText, true);
        if (rewardCoinText) rewardCoinText->text = "+" + std::to_string(rewardCoin);
    } else if (gift == GiftType::Boost1 || gift == GiftType::Boost2) {
        SetShown(rewardCoinText, false);
        if (image) {
            image->sprite = gift == GiftType::Boost1 ? oneRocketImg : twoRocketImage;
            image->SetNativeSize();
            image->transform().SetLocalScale({1.2f, 1.2f, 1});
        }
        SetShown(numImage, true);
        if (boostNumText) boostNumText->text = gift == GiftType::Boost1 ? "X1" : "X2";
    } else if (gift == GiftType::Stickman) {
        SetShown(rewardCoinText, false);
        stickman = RareStickmanAwards::Award(false);
        std::string sprite =
            stickman && RareStickmanAwards::Sprite ? RareStickmanAwards::Sprite(*stickman) : "";
        if (sprite.empty()) {
            // No rare stickman left to give: the card says so rather than showing a blank prize.
            stickman.reset();
            ShowNoReward();
            return;
        }
        if (image) {
            image->sprite = sprite;
            image->SetNativeSize();
        }
    } else {
        ShowNoReward();
    }
    if (needsVideo) ListenToVideos(true);
    if (eraser) eraser->SetLocked(Masked());
}

void ScratcherCardItem::ListenToVideos(bool on) {
    if (on == listeningVideos || !Reg::exists()) return;
    listeningVideos = on;
    auto& bus = Reg::Get().EventDispatcher;
    if (on) {
        bus.AddEventListener(EventName::DOUBLE_VIDEO_LOADED, this,
                             &ScratcherCardItem::OnVideoLoaded);
        bus.AddEventListener(EventName::DOUBLE_VIDEO_REWARDED, this,
                             &ScratcherCardItem::OnVideoRewarded);
        bus.AddEventListener(EventName::DOUBLE_VIDEO_CLOSED, this,
                             &ScratcherCardItem::OnVideoClosed);
    } else {
        bus.RemoveEventListener(EventName::DOUBLE_VIDEO_LOADED, this,
                                &ScratcherCardItem::OnVideoLoaded);
        bus.RemoveEventListener(EventName::DOUBLE_VIDEO_REWARDED, this,
                                &ScratcherCardItem::OnVideoRewarded);
        bus.RemoveEventListener(EventName::DOUBLE_VIDEO_CLOSED, this,
                                &ScratcherCardItem::OnVideoClosed);
    }
}

void ScratcherCardItem::OnVideoClicked() {
    AppHintRewardAd& ad = AppHintRewardAd::Double();
    if (ad.IsLoadedWhenShow())
        ad.ShowAd();
    else
        PlatformUtils::showToastNoAds();
}

void ScratcherCardItem::OnVideoLoaded(const AppEvent<>&) {}

void ScratcherCardItem::OnVideoRewarded(const AppEvent<std::string>&) {
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void ScratcherCardItem::OnVideoClosed(const AppEvent<>&) {
    if (!isRewarded) return;
    isRewarded = false;
    SetShown(videoMaskImg, false);
    if (eraser) eraser->SetLocked(false);
    AnalyticsHelper::LogDoubleVideoAd();
}

void ScratcherCardItem::OnGetReward(const AppEvent<int>& e) {
    if (e.data() != CostCoin || handedOut) return;
    handedOut = true;
    int low = 0, high = 0;
    if (CoinRange(mCurGiftType, low, high)) {
        Vec3 from = image ? image->transform().position() : Vec3{0, 0, 0};
        AddCoinsAnimation::AddCoins(rewardCoin, from, true);
    } else if (mCurGiftType == GiftType::Boost1 || mCurGiftType == GiftType::Boost2) {
        // The reward card comes with the stage's upgrade dialogs; the boosts count at once.
        CPlayerPrefs::AddFreeBoostTimes(mCurGiftType == GiftType::Boost1 ? 1 : 2);
    } else if (mCurGiftType == GiftType::Stickman && stickman) {
        if (auto item = RareStickmanAwards::Award(false))
            if (RareStickmanAwards::Unlock) RareStickmanAwards::Unlock(*item);
    }
}

void ScratcherCardItem::OnDestroy() {
    if (!Reg::exists()) return;
    if (listeningReward)
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_GET_REWARD, this,
                                                       &ScratcherCardItem::OnGetReward);
    ListenToVideos(false);
}

}  // namespace bm
