/*
 * Builds the coin shop from ShopHelper's list and turns finished purchases and watched videos into
 * coins. A click on a row notes the purchase in CoinPurchase and opens the payment; the result
 * comes back as an event, and OnPaySuccess pays only what CoinPurchase still has noted for that
 * product. The free coins follow a similar path through the rewarded and closed events of the
 * video. Show must run first, as it fills the rows, adds the listeners and takes the pause hold;
 * Close clears the rows, while the listeners and the hold last until OnDestroy.
 */
#include "rewards/shop_dialog.h"

#include <nlohmann/json.hpp>

#include "data/c_player_prefs.h"
#include "data/game_record.h"
#include "data/image_util.h"
#include "data/user_strategy.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_pop_in.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/dialogs/pause_holds.h"
#include "framework/effects/add_coins_animation.h"
#include "framework/events/event_name.h"
#include "framework/localization/localized_text.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "platform/app_hint_reward_ad.h"
#include "platform/firebase_analytics_util.h"
#include "platform/payment_controller.h"
#include "platform/platform_utils.h"
#include "rewards/coin_purchase.h"
#include "rewards/offer_purchase.h"
#include "rewards/shop_item.h"

namespace bm {

ShopDialog* ShopDialog::ShowDialog(bool isPositionRight) {
    // Stored before the dialog is created, so the value is already in place while it is being
    // shown.
    mIsPositionCenter = !isPositionRight;
    // The cast yields null when no dialog was opened or when it is of another type, so callers
    // must check the result.
    return dynamic_cast<ShopDialog*>(DialogUtil::ShowDialog(kName));
}

void ShopDialog::Fields(FieldReader& f) {
    f("dialogContainer", dialogContainer)("scrollContent", scrollContent)("scrollRect", scrollRect);
    f("shopItemPrefab", shopItemPrefab)("closeButton", closeButton);
    f("supplyAmoutCommon", supplyAmoutCommon)("supplyVideoButton", supplyVideoButton);
    f("supplyVideoText", supplyVideoText)("videoIconImage", videoIconImage);
    f("videoLoadingImage", videoLoadingImage)("supplyGroup", supplyGroup)("adCoin", adCoin);
    f("superBundleGroup", superBundleGroup)("gridLayoutGroup", gridLayoutGroup);
}

// Builds the JSON text sent with analytics events. The ordered type keeps the fields in the order
// they are added, with order_id first when a purchase is involved and absent when orderId is null.
std::string ShopDialog::ShopParams(const std::string* orderId) const {
    nlohmann::ordered_json params;
    if (orderId) params["order_id"] = *orderId;
    params["max_passed_level"] = GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel());
    params["coin_volume"] = GameRecord::CoinsVolume();
    return params.dump();
}

void ShopDialog::Show() {
    Dialog::Show();
    current_ = this;
    AppHintRewardAd& ad = AppHintRewardAd::GetInk();
    if (!ad.IsLoaded()) ad.LoadAd();
    if (dialogContainer) {
        Vec2 size = dialogContainer->sizeDelta();
        dialogContainer->SetSizeDelta({size.x, 1450});
    }
    isShowSuperBundle = UserStrategy::IsShowSuperBundleItem();
    if (superBundleGroup) {
        superBundleGroup->gameObject()->SetActive(isShowSuperBundle);
        // Makes room above the rows for the bundle: one 300 high adds 340, its height plus the gap
        // of 40 used in PlaceHeaderRows. The padding is added to, not set, so this must run once
        // per dialog.
        if (isShowSuperBundle && gridLayoutGroup)
            gridLayoutGroup->padding.top += static_cast<int>(superBundleGroup->size().y + 40);
    }
    Transform* parent = scrollContent ? &scrollContent->transform() : &transform();
    for (const ShopItemInfo& info : ShopHelper::GetShopInfos()) {
        GameObject* row = Templates::Instantiate(shopItemPrefab, parent);
        ShopItem* item = row ? row->GetComponent<ShopItem>() : nullptr;
        if (!item) {
            Log::Error("ShopDialog: no shop row template " + shopItemPrefab);
            // A template without a ShopItem would leave a dead row in the list, so it is removed
            // and the remaining products are still shown.
            if (row) World::Get().Destroy(row);
            continue;
        }
        item->SetShopListInfo(info);
        // The row holds the dialog weakly, so a click that arrives after the dialog is gone does
        // nothing.
        item->RegisterClickListener([self = Weak<ShopDialog>(this)](ShopItemInfo clicked) {
            if (self) self->OnCellClicked(std::move(clicked));
        });
        // Kept so that OnPaySuccess can find the row a purchase came from and Close can dispose of
        // them.
        items.emplace_back(item);
    }
    if (closeButton) closeButton->onClick.AddListener(this, &ShopDialog::OnCloseClicked);
    auto& bus = Reg::Get().EventDispatcher;
    bus.AddEventListener(EventName::GETINK_VIDEO_REWARDED, this, &ShopDialog::OnVideoReward);
    bus.AddEventListener(EventName::GETINK_VIDEO_LOADED, this, &ShopDialog::OnVideoLoaded);
    bus.AddEventListener(EventName::GETINK_VIDEO_CLOSED, this, &ShopDialog::OnVideoClosed);
    bus.AddEventListener(EventName::PAYMENT_SUCCESSED, this, &ShopDialog::OnPaySuccess);
    bus.AddEventListener(EventName::PAYMENT_FAILED, this, &ShopDialog::OnPayFailure);
    listening_ = true;
    if (dialogContainer) tweener = PopIn(dialogContainer->transform());
    // Counted with the other dialogs that stop play, so time runs again only once the last of
    // them has gone, whichever closes first.
    if (Time::timeScale() > 0.1f) resumeTimeOnClose = true;
    // Comes after the timeScale test, which has to see whether time was running before this dialog
    // took its own hold.
    PauseHolds::Hold(this);
    UpdateSupplyInfo();
    PlaceHeaderRows();
    PlatformUtils::ReportRealTimeEvent("shop", "show", "");
    FirebaseAnalyticsUtil::SendEvent("shop", ShopParams(nullptr));
}

// Shows whether a free video can be watched now. Ready gives the orange button with the video
// icon, not ready the disabled look with the loading picture. Only the look changes here; a click
// while not ready is answered with a toast in OnSupplyVideoButtonClick.
void ShopDialog::UpdateSupplyInfo() {
    if (supplyAmoutCommon) supplyAmoutCommon->gameObject()->SetActive(true);
    if (supplyVideoText) {
        supplyVideoText->text = LocalizedText::Text("free");
        supplyVideoText->fontSize = 54;
    }
    bool ready = AppHintRewardAd::GetInk().IsLoadedWhenShow();
    if (supplyVideoButton)
        if (auto* image = supplyVideoButton->gameObject()->GetComponent<UiImage>())
            image->sprite = ImageUtil::GetButtonImage(ready ? ButtonImageType::ORANGE
                                                            : ButtonImageType::DISABLE);
    if (videoIconImage) videoIconImage->SetActive(ready);
    if (videoLoadingImage) videoLoadingImage->SetActive(!ready);
}

// Places the bundle and the free coins row relative to the scroll content, so they travel with the
// list. With centred pivots, content at 0, a bundle 300 high and a supply row 200 high, the
// bundle's centre lies at -190 and the supply row's at -500, which leaves 60 between them. Without
// the bundle the supply row moves up to -140.
void ShopDialog::PlaceHeaderRows() {
    float y = scrollContent ? scrollContent->anchoredPosition().y : 0;
    float bundleHeight = superBundleGroup ? superBundleGroup->size().y : 0;
    if (isShowSuperBundle && superBundleGroup)
        superBundleGroup->SetAnchoredPosition({0, y - bundleHeight / 2 - 40});
    if (supplyGroup) {
        float half = supplyGroup->size().y / 2;
        supplyGroup->SetAnchoredPosition(
            {0, isShowSuperBundle ? y - half - bundleHeight - 100 : y - half - 40});
    }
}

// The scroll value itself is not needed, because PlaceHeaderRows reads the content's position
// directly.
void ShopDialog::onValueChanged(Vec2) {
    PlaceHeaderRows();
}

void ShopDialog::OnCloseClicked() {
    Close();
}

void ShopDialog::OnSupplyVideoButtonClick() {
    AppHintRewardAd& ad = AppHintRewardAd::GetInk();
    if (ad.IsLoadedWhenShow())
        ad.ShowAd();
    else
        PlatformUtils::showToastNoAds();
}

void ShopDialog::OnSuperBundleButtonClick() {
    OfferPurchase::Begin(PaymentController::GetSuperiouBundleSku(true));
    if (PaymentController* payment = PaymentController::Instance())
        payment->PayShopSuperiorBundle();
    PlatformUtils::ReportRealTimeEvent("shop", "super_bundle", "click");
}

void ShopDialog::OnCellClicked(ShopItemInfo info) {
    SoundHelper::Button();
    mCurShopItemInfo = info;
    // Only rows with a price lead to a payment; for other types the click ends with the sound and
    // the stored info.
    if (info.Type != ShopItemType::Price) return;
    // Has to precede the payment: OnPaySuccess gets just a product id and asks CoinPurchase for
    // the rest, and pays nothing if no purchase was noted.
    CoinPurchase::Begin(info);
    if (PaymentController* payment = PaymentController::Instance())
        payment->GotoPayment(info.SkuInfo, "");
    else
        Log::Error("ShopDialog: no payment controller for " + info.SkuInfo);
    FirebaseAnalyticsUtil::SendEvent("click_purchase", ShopParams(&info.SkuInfo));
}

void ShopDialog::OnVideoReward(const AppEvent<std::string>&) {
    // The coins wait for OnVideoClosed, so their animation plays once the video no longer covers
    // the shop.
    isRewarded = true;
    UserStrategy::RecordVideoAdWatchTimes();
}

void ShopDialog::OnVideoLoaded(const AppEvent<>&) {
    UpdateSupplyInfo();
}

void ShopDialog::OnVideoClosed(const AppEvent<>&) {
    if (isRewarded) {
        // Cleared before paying, so a later close event without a new reward pays nothing.
        isRewarded = false;
        Vec3 from = adCoin ? adCoin->transform().position() : Vec3{0, 0, 0};
        AddCoinsAnimation::AddCoins(kFreeCoins, from, true);
    }
    // Runs with or without a reward, since the ad just shown may no longer be ready.
    UpdateSupplyInfo();
}

void ShopDialog::OnPaySuccess(const AppEvent<std::string>& e) {
    const std::string& product = e.data();
    if (product == PaymentController::GetSuperiouBundleSku(true)) {
        // The purchase itself grants the first reward, open shop or not.
        Close();
        PlatformUtils::ReportRealTimeEvent("shop", "super_bundle", "pay_success");
        return;
    }
    // The weekly card is not a coin pack, so it is left alone here and no coins are added for it.
    if (product == PaymentController::SKU_WEEKLY_CARD) return;
    auto info = CoinPurchase::Take(product);
    if (!info) return;
    // The row is looked up only to start the coins at its picture. If none matches, the coins are
    // still paid and start from the origin.
    Vec3 from{0, 0, 0};
    for (auto& item : items)
        if (item && item->Info().SkuInfo == info->SkuInfo) {
            if (item->coinsImage) from = item->coinsImage->transform().position();
            break;
        }
    // Built before the coins are added, so coin_volume reports the balance from before this
    // purchase: 500 coins and a pack of 1000 send 500.
    std::string params = ShopParams(&product);
    AddCoinsAnimation::AddCoins(info->Ink, from, true);
    FirebaseAnalyticsUtil::SendEvent("pay_success", params);
}

void ShopDialog::OnPayFailure(const AppEvent<>&) {
    Log::Error("Shop OnPayFailure ");
    // Forgets the noted purchase, so that it does not stay pending after the failure.
    CoinPurchase::Drop();
}

void ShopDialog::Close() {
    CPlayerPrefs::SetFirstTimeOpenShop(false);
    // Cleared only if it still points here, so that closing an older shop does not wipe out a
    // newer one. This comes before the closed event, whose listeners then no longer find this
    // dialog as the current one.
    if (current_.Get() == this) current_ = nullptr;
    if (tweener) tweener->Kill();
    for (auto& item : items)
        if (item) item->Dispose();
    items.clear();
    if (closeButton) closeButton->onClick.RemoveAllListeners();
    Reg::Get().EventDispatcher.DispatchEvent(EventName::EVENT_SHOP_DIALOG_CLOSED);
    Dialog::Close();
}

// Settles the pause. A shop opened while time ran at 1 has resumeTimeOnClose set and releases its
// hold; one opened at 0 releases it only if no dialog is showing, and otherwise just forgets it.
void ShopDialog::OnDestroy() {
    if (current_.Get() == this) current_ = nullptr;
    // Time another dialog stopped before the shop opened stays stopped while a dialog shows.
    if (!HasDialogShowing() || resumeTimeOnClose)
        PauseHolds::Release(this);
    else
        PauseHolds::Forget(this);
    // The flag is set in Show, so a dialog destroyed without being shown has nothing to remove.
    if (!listening_ || !Reg::exists()) return;
    auto& bus = Reg::Get().EventDispatcher;
    bus.RemoveEventListener(EventName::GETINK_VIDEO_REWARDED, this, &ShopDialog::OnVideoReward);
    bus.RemoveEventListener(EventName::GETINK_VIDEO_LOADED, this, &ShopDialog::OnVideoLoaded);
    bus.RemoveEventListener(EventName::GETINK_VIDEO_CLOSED, this, &ShopDialog::OnVideoClosed);
    bus.RemoveEventListener(EventName::PAYMENT_SUCCESSED, this, &ShopDialog::OnPaySuccess);
    bus.RemoveEventListener(EventName::PAYMENT_FAILED, this, &ShopDialog::OnPayFailure);
}

}  // namespace bm
