#pragma once
// Picks the result page's gift and the two prizes of a scratch card from fixed tables.

#include <array>
#include <vector>

#include "data/gift_type.h"

namespace bm {

// One row of a prize table: a gift and its weight.
struct ScratcherRewardItemValue {
    GiftType itemType = GiftType::None;
    int chance = 0;
};

class GiftManager {
public:
    static GiftManager& Instance();

    // The result page offers its video button: display level 5 or 9, or 10 and above with the
    // last digit 2, 4, 7 or 9.
    bool IsShowWinpageVideoButton() const;
    // The same levels but display level 5, whose button is free: the double-reward video is
    // worth loading in the level.
    bool IsLoadDoubleAd() const;
    // The spin wheel may turn into a ball past display level 14.
    bool EnableSpinToBall() const;
    // The result page's gift for the current level.
    GiftType GetWinpageGiftType() const;
    GiftType GetNormalGiftType(int displayLevel) const;
    // The prizes of the lucky card and the dream card, in that order.
    std::array<GiftType, 2> GetScatcherGiftTypeList() const;
    // The reward at a challenge chapter's end: the spin wheel or the chest, with equal chance.
    GiftType GetChallengeGiftType() const;
    // A weighted draw from a table without the excluded kinds; None for an empty table.
    static GiftType GetScatcherGiftType(const std::vector<ScratcherRewardItemValue>& table,
                                        const std::vector<GiftType>& removeGiftTypeList);

    const std::vector<ScratcherRewardItemValue>& LuckyCardValues() const { return luckyCardValues; }
    const std::vector<ScratcherRewardItemValue>& DreamCardValues() const { return dreamCardValues; }

private:
    GiftManager();

    std::vector<ScratcherRewardItemValue> luckyCardValues;
    std::vector<ScratcherRewardItemValue> dreamCardValues;
};

}  // namespace bm
