#pragma once
// Ownership of cosmetic items, kept as flags in the preference store under the item's
// enumeration name. The cosmetics managers and the cloud-sync record share it.

#include "data/cosmetic_types.h"

namespace bm {

class OwnedItems {
public:
    static bool IsPaidForBall(BallType type);
    static void PaidForBall(BallType type);
    static bool IsPaidForColor(InkColorType type);
    static void PaidForColor(InkColorType type);
    static bool IsPaidForSkin(SceneSkinType type);
    static void PaidForSkin(SceneSkinType type);
};

}  // namespace bm
