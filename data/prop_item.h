#pragma once
// The records of the shop catalogues: an item that can be owned or bought, and its ball and ink
// variants.

#include "data/cosmetic_types.h"

namespace bm {

enum class PropItemType { Blank = 0, Ball = 1, InkColor = 2, Star = 3 };

struct PropItem {
    bool IsPaid = false;
    // The catalogues leave it Blank; the shop's spacers are plain Blank items.
    PropItemType Type = PropItemType::Blank;
    int CostCoin = 0;

    void SetPaid(bool paid) { IsPaid = paid; }
};

struct BallInfo : PropItem {
    BallType Type = BallType::Ball;

    static PropItemType GetPropItemType() { return PropItemType::Ball; }
};

struct InkBottleInfo : PropItem {
    InkColorType ColorType = InkColorType::Black;

    static PropItemType GetPropItemType() { return PropItemType::InkColor; }
};

}  // namespace bm
