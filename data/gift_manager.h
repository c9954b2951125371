#pragma once
// Picks the result page's gift and the prizes of challenge rewards and scratch cards. Holds, for
// now, the one rule the level's end of attempt asks.

#include "data/gift_type.h"

namespace bm {

class GiftManager {
public:
    static GiftManager& Instance();

    // The result page offers its video button: display level 5 or 9, or 10 and above with the
    // last digit 2, 4, 7 or 9.
    bool IsShowWinpageVideoButton() const;
    // The reward at a challenge chapter's end: the spin wheel or the chest, with equal chance.
    GiftType GetChallengeGiftType() const;
};

}  // namespace bm
