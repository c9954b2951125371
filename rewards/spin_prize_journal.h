#pragma once
// A spin's drawn prize, written to disk before the wheel turns and cleared when it is handed
// out, so that a wheel closed early, a scene change or a killed process still pays it once.

#include <optional>

#include "rewards/spin_reward_item_type.h"

namespace bm {

class SpinPrizeJournal {
public:
    static void Record(const SpinRewardItemValue& prize);
    static std::optional<SpinRewardItemValue> Pending();
    static void Clear();
    // Drops the entry in memory only: the next save of the store, the one that credits the
    // prize, writes both at once.
    static void ClearWithNextSave();
    // Pays the recorded prize without any dialog, clearing it in the same save.
    static void SettleLeftover();
    // Pays the prize and clears the entry in one save of the store.
    static void PayAndClear(const SpinRewardItemValue& prize);
    // The lasting effect of a prize: coins, boosts, double coins or the rare stickman.
    static void Credit(const SpinRewardItemValue& prize);
};

}  // namespace bm
