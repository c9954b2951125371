/*
 * Drives an upgrade button in a cycle: SetContent shows an offer, a click buys through
 * StagePurchase, and AfterPurchase takes the track's next offer from the store and hands it back
 * to SetContent. In between, coin changes announced by Reg refresh just the badge and the bounce.
 * The offer held in upgradeItem_ decides which track the button serves; without one it shows a
 * lock and a full bar. Completing an item also reports analytics and asks for a card about the new
 * item before the next offer appears.
 */
#include "stage/stage_upgrade_button.h"

#include <nlohmann/json.hpp>

#include "data/game_record.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/format/composite_format.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/effects/eased.h"
#include "framework/effects/fade_up_away.h"
#include "framework/events/app_event.h"
#include "framework/reg.h"
#include "framework/sound/sound_helper.h"
#include "framework/timer.h"
#include "platform/firebase_analytics_util.h"
#include "platform/platform_utils.h"
#include "stage/stage_controller.h"
#include "stage/stage_item_upgraded_dialog.h"
#include "stage/stage_purchase.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {
namespace {

void Show(const Weak<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class W>
void ShowWidget(const Weak<W>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// Called after the purchase, so the store's counts are read in their new state. The platform event
// carries the bought track's count, the Firebase event both counts. Numbers go out as strings,
// with coins cut to whole ones: 12.9 becomes "12".
void ReportCompletedItem(bool stickmanTrack) {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store) return;
    int items = store->GetTotalItemUpgradeLevel();
    int stickmen = store->GetTotalStickmanUpgradeLevel();
    PlatformUtils::ReportEvent("stage", stickmanTrack ? "StickmanUpgrade" : "ItemUpgrade",
                               std::to_string(stickmanTrack ? stickmen : items));
    nlohmann::ordered_json params;
    params["level_name"] = GameRecord::GetLevelName(GameRecord::CurrentLevel());
    params["item_upgrade_level"] = std::to_string(items);
    params["stickman_upgrade_level"] = std::to_string(stickmen);
    params["coin_volume"] = std::to_string(static_cast<int>(GameRecord::CoinsVolume()));
    params["stage_level"] = std::to_string(store->GetStageLevel());
    FirebaseAnalyticsUtil::SendEvent(stickmanTrack ? "upgrade_stickman" : "upgrade_item",
                                     params.dump());
}

}  // namespace

void StageUpgradeButton::Fields(FieldReader& f) {
    f("iconImage", iconImage)("upgradeMark", upgradeMark)("upgradeText", upgradeText);
    f("coinImage", coinImage)("lockImage", lockImage)("infoText", infoText);
    f("levelText", levelText)("progressImage", progressImage)("infoPrefab", infoPrefab);
    f("stageController", stageController);
    // The type is read as an int: 1 selects the stickman track and any other value the item track,
    // so type stays within the enum.
    int t = static_cast<int>(type);
    f("buttonType", t);  // "type" names the component
    type = t == 1 ? StageUpgradeButtonType::StickmanUpgrade : StageUpgradeButtonType::ItemUpgrade;
}

void StageUpgradeButton::Start() {
    Reg::Get().OnCoinCountChanged.AddListener(this, &StageUpgradeButton::OnCoinCountChanged);
    listening_ = true;
}

void StageUpgradeButton::OnDestroy() {
    StopBouncingAnim();
    // The listener is removed only if Start added it and Reg still exists, as this can run when
    // Reg is already gone.
    if (!listening_ || !Reg::exists()) return;
    listening_ = false;
    Reg::Get().OnCoinCountChanged.RemoveListener(this, &StageUpgradeButton::OnCoinCountChanged);
}

// A missing store counts as nothing affordable, which makes ShowBadge hide the mark and stop the
// bounce.
int StageUpgradeButton::AffordableCount() const {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!store) return 0;
    return IsStickmanButton() ? store->GetStickUpgradeCount() : store->GetItemUpgradeCount();
}

void StageUpgradeButton::SetContent(std::optional<bm::UpgradeItem> item,
                                    StageUpgradeButtonType buttonType, bool fromGuide) {
    upgradeItem_ = std::move(item);
    mIsFromGuide = fromGuide;
    // An offer's own track overrides buttonType, which matters only when there is no offer. This
    // must come before the level text and the progress bar, because IsStickmanButton chooses the
    // store getters for both from type.
    type = upgradeItem_ ? (IsStickmanTrack(upgradeItem_->UpgradeType)
                               ? StageUpgradeButtonType::StickmanUpgrade
                               : StageUpgradeButtonType::ItemUpgrade)
                        : buttonType;
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (levelText && store)
        levelText->text = Format("{0}", IsStickmanButton() ? store->GetTotalStickmanUpgradeLevel()
                                                           : store->GetTotalItemUpgradeLevel());
    if (!upgradeItem_) {
        SetEmpty();
        return;
    }
    Show(upgradeMark, false);
    // Reaching the required level is enough. With UnlockProgress 5, a display level of 4 shows the
    // lock and "lv.5", while 5 shows the coin and the price.
    if (GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < upgradeItem_->UnlockProgress) {
        ShowWidget(coinImage, false);
        ShowWidget(lockImage, true);
        if (infoText) infoText->text = Format("lv.{0}", upgradeItem_->UnlockProgress);
    } else {
        ShowWidget(coinImage, true);
        ShowWidget(lockImage, false);
        // The price has at most one decimal: 12.5 prints as "12.5" and 12 as "12".
        if (infoText) infoText->text = Format("{0:0.#}", upgradeItem_->UnlockCoins);
        ShowBadge();
    }
    if (progressImage && store)
        progressImage->SetFillAmount(IsStickmanButton() ? store->GetStickmanUpgradeProgress()
                                                        : store->GetItemUpgradeProgress());
}

void StageUpgradeButton::ShowBadge() {
    int n = AffordableCount();
    if (n > 0) {
        Show(upgradeMark, true);
        if (upgradeText) upgradeText->text = Format("{0}", n);
        PlayBouncingAnim();
    } else {
        Show(upgradeMark, false);
        StopBouncingAnim();
    }
}

void StageUpgradeButton::SetEmpty() {
    Show(upgradeMark, false);
    StopBouncingAnim();
    ShowWidget(coinImage, false);
    ShowWidget(lockImage, true);
    if (infoText) infoText->text = "";
    if (progressImage) progressImage->SetFillAmount(1);
}

void StageUpgradeButton::OnCoinCountChanged() {
    // A locked or finished offer keeps its lock; only a priced one counts the coins.
    if (!upgradeItem_ ||
        GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < upgradeItem_->UnlockProgress)
        return;
    ShowBadge();
}

// Both waits are drawn once, when the sequence is built, so a button repeats one fixed rhythm of
// 1.07 to 3.47 s per loop. A running sequence is kept, so repeated ShowBadge calls do not restart
// the bounce.
void StageUpgradeButton::PlayBouncingAnim() {
    if (bouncingAnim) return;
    Transform& t = transform();
    bouncingAnim = Sequence::Create();
    bouncingAnim->AppendInterval(Random::Range(0.1f, 1.0f))
        .Append(Tweens::Scale(t, 1.15f, 0.12f))
        .Append(Eased(Tweens::Scale(t, 1, 0.35f), Ease::OutBounce))
        .AppendInterval(Random::Range(0.5f, 2.0f));
    bouncingAnim->SetLoops(-1).SetLink(gameObject());
}

// Killing the sequence can leave the button in mid-pulse, so its scale is put back to 1. Clearing
// the pointer is what lets PlayBouncingAnim start a new one.
void StageUpgradeButton::StopBouncingAnim() {
    if (!bouncingAnim) return;
    bouncingAnim->Kill();
    bouncingAnim.reset();
    transform().SetLocalScale({1, 1, 1});
}

void StageUpgradeButton::OnUpgradeItemClicked() {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    if (!upgradeItem_ || !store) return;
    // The copy keeps the bought offer's type for the steps after Buy, independent of upgradeItem_,
    // which SetContent replaces.
    bm::UpgradeItem offer = *upgradeItem_;
    switch (StagePurchase::Buy(*store, IsStickmanTrack(offer.UpgradeType))) {
        case StagePurchase::Result::Finished:
        case StagePurchase::Result::Locked:
            return;
        case StagePurchase::Result::TooFewCoins:
            DialogUtil::ShowDialog("PlayGameGuideDialog");
            return;
        case StagePurchase::Result::Bought:
            AfterPurchase(false);
            return;
        case StagePurchase::Result::CompletedItem:
            break;
    }
    ReportCompletedItem(IsStickmanButton());
    std::string picture;
    // Buy has already run, so the level passed here is the one after the purchase. Without a stage
    // controller the picture name stays empty.
    if (stageController)
        picture = stageController->GetItemPrefabByType(
            offer.UpgradeType, store->GetItemUpgradeLevel(offer.UpgradeType));
    std::string event = StickUpgradeManager::GetUpgradeEventName(offer.UpgradeType);
    // The event name is captured by value, so the callback does not depend on this button. It
    // checks Reg because it may be called later, from the card.
    auto showNewItem = [event] {
        if (Reg::exists()) Reg::Get().EventDispatcher.DispatchEvent(AppEvent<>(event));
    };
    StageItemUpgradedDialogContext context(
        picture, "", std::nullopt,
        Format("New {0}", StickUpgradeManager::GetUpgradeItemName(offer.UpgradeType)), showNewItem,
        "");
    // The context holds its own copy of showNewItem, so the callback below still works after the
    // context has been moved from.
    if (!DialogUtil::IsAvailable(StageItemUpgradedDialog::kName) ||
        !DialogUtil::ShowDialogWithContext(StageItemUpgradedDialog::kName, std::move(context))) {
        // Without the card the new item still has to reach the stage.
        Log::Warning("no new-item card; showing the new stage item at once");
        showNewItem();
    }
    AfterPurchase(true);
}

void StageUpgradeButton::AfterPurchase(bool completed) {
    StickUpgradeManager* store = StickUpgradeManager::Instance();
    std::optional<bm::UpgradeItem> next = IsStickmanButton()
                                              ? store->GetCurrentStickmanUpgradeItem()
                                              : store->GetCurrentUpgradeItem();
    // Offer, track and guide flag are captured now, so the delayed SetContent shows what was
    // current at the purchase.
    StageUpgradeButtonType t = type;
    bool guide = mIsFromGuide;
    if (completed) {
        // A completed item shows a full bar for 0.1 s before the next offer's progress replaces
        // it; an ordinary purchase refreshes at once.
        if (progressImage) progressImage->SetFillAmount(1);
        Timer::Schedule(
            0.1f, [this, next, t, guide] { SetContent(next, t, guide); }, this);
    } else {
        SetContent(next, t, guide);
    }
    if (mIsFromGuide) {
        // The first four guided purchases raise count from 0 to 4. The fifth closes the guide, and
        // so does each later one while the flag is set, as count stays at 4.
        if (count >= 4)
            Reg::Get().OnGuideDialogClose.Invoke();
        else
            ++count;
    }
    Reg::Get().OnRefreshUpgradeButton.Invoke();
    // Read after the purchase, so the note shows the resulting total rate, not the gain from this
    // purchase.
    std::string note = Format("+{0:0.#}/s", store->GetHeartCountPerTap());
    if (!infoPrefab.empty()) {
        if (GameObject* made = Templates::Instantiate(infoPrefab, &transform()))
            if (auto* away = made->GetComponent<FadeUpAway>()) away->SetText(note);
    } else {
        FadeUpAway::ShowText(&transform(), note);
    }
    SoundHelper::Upgrade();
}

}  // namespace bm
