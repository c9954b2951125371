/*
 * Turns the next offer of a track into a paid purchase, testing for an offer, then level progress,
 * then coins, and changing nothing until all three pass.
 */
#include "stage/stage_purchase.h"

#include "data/game_record.h"
#include "stage/stick_upgrade_manager.h"

namespace bm {

StagePurchase::Result StagePurchase::Buy(StickUpgradeManager& store, bool stickmanTrack) {
    std::optional<UpgradeItem> offer =
        stickmanTrack ? store.GetCurrentStickmanUpgradeItem() : store.GetCurrentUpgradeItem();
    if (!offer) return Result::Finished;
    if (GameRecord::GetDisplayLevel(GameRecord::MaxPassedLevel()) < offer->UnlockProgress)
        return Result::Locked;
    // A balance equal to the price is enough: 50 coins buy an offer of 50.
    if (GameRecord::CoinsVolume() < offer->UnlockCoins) return Result::TooFewCoins;
    // The counters go into the store first; the spend then flushes both together.
    bool completed = store.UpgradeItem(offer->UpgradeType);
    GameRecord::CostCoins(offer->UnlockCoins);
    return completed ? Result::CompletedItem : Result::Bought;
}

}  // namespace bm
