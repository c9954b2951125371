/*
 * Decides what one card shows, keeps it locked while a video is owed, and pays the prize when the
 * reward event names this card. SetCardInfo stores the gift together with the drawn coins, ball or
 * colour, and HandOutPrize later pays from those same fields, so the player gets what the card
 * displayed. The video events only move the card from locked to open; payment hangs on OnGetReward
 * alone. Start adds the reward listener, SetCardInfo adds the video listeners when needed, and
 * OnDestroy takes them off the shared dispatcher.
 */
#include "rewards/scratcher_card_item.h"

#include "data/ball_manager.h"
#include "data/c_player_prefs.h"
#include "data/ink_color_manager.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/helpers/shown.h"
#include "framework/reg.h"
#include "platform/analytics_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/platform_utils.h"
#include "rewards/bottle_shop_item.h"
#include "rewards/eraser_texure.h"
#include "rewards/gift_remind_dialog_context.h"
#include "rewards/rare_stickman_awards.h"
#include "rewards/stage_prize_cards.h"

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
        // Leaves low and high untouched. Callers rely on the false result itself as the sign that
        // the gift is not a plain coin prize.
        default:
            return false;
    }
}

bool IsBallGift(GiftType gift) {
    return gift == GiftType::Ball || gift == GiftType::Ball_RandomCoin;
}

bool IsInkGift(GiftType gift) {
    return gift == GiftType::InkColor || gift == GiftType::Ink_RandomCoin;
}

// These two gifts pay coins on top of the ball or ink, with the amount drawn in ShowExtraCoins
// rather than by CoinRange.
bool HasExtraCoins(GiftType gift) {
    return gift == GiftType::Ball_RandomCoin || gift == GiftType::Ink_RandomCoin;
}

}  // namespace

void ScratcherCardItem::Fields(FieldReader& f) {
    f("CostCoin", CostCoin)("rewardContainer", rewardContainer)("rewardCoinText", rewardCoinText);
    f("noRewardText", noRewardText)("image", image)("videoMaskImg", videoMaskImg);
    f("randomCoinText", randomCoinText)("randomCoinImage", randomCoinImage)("addImage", addImage);
    f("oneRocketImg", oneRocketImg)("twoRocketImage", twoRocketImage)("numImage", numImage);
    f("boostNumText", boostNumText)("eraser", eraser);
}

void ScratcherCardItem::Start() {
    // Must be settled before events arrive, because OnGetReward compares the event's number with
    // this id: a card left at 0 answers to 200.
    if (CostCoin == 0) CostCoin = 200;
    Reg::Get().EventDispatcher.AddEventListener(EventName::EVENT_GET_REWARD, this,
                                                &ScratcherCardItem::OnGetReward);
    listeningReward = true;
}

// Reads the state on screen instead of a separate flag, so a card without a mask image counts as
// unmasked.
bool ScratcherCardItem::Masked() const {
    return videoMaskImg && videoMaskImg->activeSelf();
}

void ScratcherCardItem::ShowNoReward() {
    SetShown(rewardContainer, false);
    SetShown(noRewardText, true);
}

// Sets up the card in three steps: hide the optional parts, let the branch for the gift turn on
// what it needs, then prepare the video and the eraser lock. A new gift type needs its own branch
// here and in HandOutPrize, or the card shows no reward and pays nothing.
void ScratcherCardItem::SetCardInfo(GiftType gift, bool needsVideo) {
    mCurGiftType = gift;
    SetShown(videoMaskImg, needsVideo);
    SetShown(noRewardText, false);
    SetShown(rewardContainer, true);
    SetShown(numImage, false);
    SetShown(randomCoinImage, false);
    SetShown(randomCoinText, false);
    SetShown(addImage, false);
    int low = 0, high = 0;
    if (CoinRange(gift, low, high)) {
        // The amount is drawn once and kept, since HandOutPrize pays this field. Coin_50_200 can
        // give 50 to 199; a draw of 137 shows "+137" and later pays 137.
        rewardCoin = Random::Range(low, high);
        if (image) image->sprite = "Images/ic_coins_p4";
        SetShown(rewardCoinText, true);
        if (rewardCoinText) rewardCoinText->text = "+" + std::to_string(rewardCoin);
    } else if (IsBallGift(gift) || IsInkGift(gift)) {
        SetShown(rewardCoinText, false);
        std::string sprite;
        if (IsBallGift(gift)) {
            // Kept in ballType, as the colour is in colorType below, because HandOutGift selects
            // exactly this one when the card is cleared.
            ballType = BallManager::Instance().GetRandomBallType();
            sprite = BallManager::GetBallSprite(ballType);
        } else {
            colorType = InkColorManager::Instance().GetRandomInkColorType();
            sprite = BottleShopItem::GetBottleSprite(colorType);
        }
        if (image) image->sprite = sprite;
        if (HasExtraCoins(gift)) ShowExtraCoins();
    } else if (gift == GiftType::Boost1 || gift == GiftType::Boost2) {
        SetShown(rewardCoinText, false);
        if (image) {
            image->sprite = gift == GiftType::Boost1 ? oneRocketImg : twoRocketImage;
            // The rocket pictures take their own size and are then enlarged by a fifth, so a 100
            // unit wide sprite appears 120 wide.
            image->SetNativeSize();
            image->transform().SetLocalScale({1.2f, 1.2f, 1});
        }
        SetShown(numImage, true);
        if (boostNumText) boostNumText->text = gift == GiftType::Boost1 ? "X1" : "X2";
    } else if (gift == GiftType::Stickman) {
        SetShown(rewardCoinText, false);
        stickman = RareStickmanAwards::Award(false);
        // Sprite is a hook that may be unset, so it is tested before the call. An unset hook and a
        // missing award both end in the empty string handled below.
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
    // Only a card that owes a video listens to the video events. The listeners go on before the ad
    // is requested, so they are in place for whatever that request raises.
    if (needsVideo) {
        ListenToVideos(true);
        // Nobody else asks for this placement's video before its button is pressed.
        AppHintRewardAd& ad = AppHintRewardAd::Double();
        if (!ad.IsLoaded()) ad.LoadAd();
    }
    // Comes after the mask has been set above, because Masked() reads the mask's active state.
    if (eraser) eraser->SetLocked(Masked());
}

// Splits the card between the prize and a coin picture, with the plus sign shown between them. If
// one of the three images is missing it returns before drawing an amount; on a fresh card
// rewardCoin then stays 0 and HandOutGift pays no extra coins.
void ScratcherCardItem::ShowExtraCoins() {
    if (!image || !randomCoinImage || !addImage) return;
    auto moveX = [](Transform& t, float x) {
        if (auto* rect = t.gameObject()->GetComponent<RectTransform>())
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    };
    // The two pictures move to 100 left and 100 right of their anchor, and moveX keeps each one's
    // height.
    moveX(image->transform(), -100);
    moveX(randomCoinImage->transform(), 100);
    SetShown(randomCoinImage, true);
    SetShown(addImage, true);
    // Gives 100 to 199, stored in the same field that plain coin prizes use; the gift type tells
    // HandOutPrize which way to pay it.
    rewardCoin = Random::Range(100, 200);
    SetShown(randomCoinText, true);
    if (randomCoinText) randomCoinText->text = "+" + std::to_string(rewardCoin);
    randomCoinImage->sprite = "Images/ic_coins_p4";
}

void ScratcherCardItem::ListenToVideos(bool on) {
    // Repeating the current state does nothing, so a second SetCardInfo cannot subscribe twice.
    // The flag also stays as it is when Reg is already gone, as can happen during teardown.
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
    // Asked at the moment of the click, since the ad may have finished loading, or still be
    // loading, since the card was shown.
    if (ad.IsLoadedWhenShow())
        ad.ShowAd();
    else
        PlatformUtils::showToastNoAds();
}

// Nothing on the card depends on the load state; OnVideoClicked checks the ad itself.
void ScratcherCardItem::OnVideoLoaded(const AppEvent<>&) {}

void ScratcherCardItem::OnVideoRewarded(const AppEvent<std::string>&) {
    // Only remembered here. The card opens in OnVideoClosed, once the video is off the screen.
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void ScratcherCardItem::OnVideoClosed(const AppEvent<>&) {
    // A video closed without a reward leaves the mask and the lock in place, so the player can try
    // again.
    if (!isRewarded) return;
    isRewarded = false;
    SetShown(videoMaskImg, false);
    if (eraser) eraser->SetLocked(false);
    AnalyticsHelper::LogDoubleVideoAd();
}

void ScratcherCardItem::OnGetReward(const AppEvent<int>& e) {
    // Every card hears this event, so the number has to match its own id. With cards 200 and 300
    // open, an event carrying 300 passes the first by.
    if (e.data() != CostCoin || handedOut) return;
    // Set before paying, so that a repeated event, even one raised during the hand-out, cannot pay
    // a second time.
    handedOut = true;
    HandOutPrize();
}

void ScratcherCardItem::HandOutPrize() {
    int low = 0, high = 0;
    // Called only to learn whether this is a coin prize; the amount paid is the stored rewardCoin,
    // and low and high go unused.
    if (CoinRange(mCurGiftType, low, high)) {
        Vec3 from = image ? image->transform().position() : Vec3{0, 0, 0};
        AddCoinsAnimation::AddCoins(rewardCoin, from, true);
    } else if (IsBallGift(mCurGiftType) || IsInkGift(mCurGiftType)) {
        HandOutGift();
    } else if (mCurGiftType == GiftType::Boost1 || mCurGiftType == GiftType::Boost2) {
        HandOutBoosts();
    } else if (mCurGiftType == GiftType::Stickman && stickman) {
        // The stored stickman is empty when SetCardInfo fell back to the no-reward text, and then
        // nothing is handed out.
        HandOutStickman();
    }
}

void ScratcherCardItem::HandOutGift() {
    // Extra coins are only paid where the card showed them.
    if (HasExtraCoins(mCurGiftType) && rewardCoin > 0) {
        Vec3 from = randomCoinImage ? randomCoinImage->transform().position() : Vec3{0, 0, 0};
        AddCoinsAnimation::AddCoins(rewardCoin, from, true);
    }
    if (mCurGiftType != GiftType::InkColor) Reg::Get().isShowShopEntryInGamePage = true;
    if (IsBallGift(mCurGiftType))
        BallManager::Instance().SelectBall(ballType, true);
    else
        InkColorManager::Instance().SelectGiftColor(colorType);
    // The prize is already granted by this point, so an unavailable dialog costs the player only
    // the reminder.
    if (DialogUtil::IsAvailable("GiftRemindDialog"))
        DialogUtil::ShowDialogWithContext("GiftRemindDialog",
                                          GiftRemindDialogContext(mCurGiftType, false, ""));
}

void ScratcherCardItem::HandOutBoosts() {
    // Matches the "X1" and "X2" labels set in SetCardInfo: Boost1 adds one free boost, Boost2 adds
    // two.
    int boosts = mCurGiftType == GiftType::Boost1 ? 1 : 2;
    CPlayerPrefs::AddFreeBoostTimes(boosts);
    StagePrizeCards::ShowBoostCard(boosts, boosts == 1 ? oneRocketImg : twoRocketImage, false,
                                   [] {});
}

void ScratcherCardItem::HandOutStickman() {
    // Asks for the award again at payout; the stored pointer served the picture and the check in
    // HandOutPrize. A null answer ends the hand-out before anything is unlocked.
    std::shared_ptr<StickUpgradeItem> item = RareStickmanAwards::Award(false);
    if (!item) return;
    std::string sprite = RareStickmanAwards::Sprite ? RareStickmanAwards::Sprite(*item) : "";
    if (RareStickmanAwards::Unlock) RareStickmanAwards::Unlock(*item);
    // Follows Unlock so that whatever it wrote to the preferences is saved before the player
    // leaves the card.
    CPlayerPrefs::Save();
    // The callback captures item by value, which keeps the award alive for as long as the callback
    // exists. EVENT_CLOSE_DIALOG then closes the scratch dialog, which listens for it.
    StagePrizeCards::ShowRareStickmanCard(sprite, [item] {
        StagePrizeCards::GoHomeToShowcase(item);
        Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_CLOSE_DIALOG);
    });
}

// The dispatcher was given this object's pointer, so the listeners must go before the object does.
// Without Reg there is no dispatcher left to remove them from.
void ScratcherCardItem::OnDestroy() {
    if (!Reg::exists()) return;
    if (listeningReward)
        Reg::Get().EventDispatcher.RemoveEventListener(EventName::EVENT_GET_REWARD, this,
                                                       &ScratcherCardItem::OnGetReward);
    ListenToVideos(false);
}

}  // namespace bm
