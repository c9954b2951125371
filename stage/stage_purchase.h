#pragma once
// One upgrade purchase with coins: the price is tested and spent, and the store's counters are
// written in the same flush of the preference store, so a crash cannot keep the spend and lose
// the purchase.

#include <optional>

#include "stage/stick_upgrade_types.h"

namespace bm {

class StickUpgradeManager;

class StagePurchase {
public:
    enum class Result { Bought, CompletedItem, TooFewCoins, Locked, Finished };

    // Buys the next offer of the stickman track (true) or the item track (false).
    static Result Buy(StickUpgradeManager& store, bool stickmanTrack);
};

}  // namespace bm
