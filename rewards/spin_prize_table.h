#pragma once
// The lucky spin's prize list and how a spin picks its cell: a forced first prize by the pacing
// rules, or a draw by weight.

#include <optional>
#include <vector>

#include "rewards/spin_reward_item_type.h"

namespace bm {

class SpinPrizeTable {
public:
    static constexpr int CenterIndex = 4;

    // The eight prize rows of the table for a hidden or a shown stage, unshuffled.
    static std::vector<SpinRewardItemValue> Rows(bool hiddenStage);
    // Rows for the current player, shuffled, with the empty centre at CenterIndex.
    static std::vector<SpinRewardItemValue> Build();

    // The first cell of the type, or cell 0 when the list has none.
    static int FirstCellOf(const std::vector<SpinRewardItemValue>& list, SpinRewardItemType type);
    // A weighted pick with r in [0, total); the centre is skipped; cell 0 when nothing is picked.
    static int DrawByWeight(const std::vector<SpinRewardItemValue>& list);
    static int DrawByWeight(const std::vector<SpinRewardItemValue>& list, float r);
    // The prize the pacing rules force on a dialog's first spin, if any.
    static std::optional<SpinRewardItemType> ForcedFirstPrize();
};

}  // namespace bm
