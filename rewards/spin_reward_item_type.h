#pragma once
// The prizes a spin cell can hold and one cell's prize: its kind, amount and draw weight.

#include <cstdint>

namespace bm {

enum class SpinRewardItemType : std::int32_t {
    Ball = 0,
    InkColor = 1,
    CoinPack50 = 2,
    CoinPack150 = 3,
    CoinPack250 = 4,
    CoinPackSmall = 5,
    CoinPackMedium = 6,
    CoinPack300 = 7,
    CoinPack500 = 8,
    DoubleCoins = 9,
    Booster1 = 10,
    Booster2 = 11,
    Stickman = 12,
    RemoveAds = 13,
    Random = 14,
    Hint = 15,
    Empty = 16,
};

struct SpinRewardItemValue {
    SpinRewardItemType itemType = SpinRewardItemType::Empty;
    std::int32_t itemValue = 0;  // coins of a coin pack, boosts of a booster
    float chance = 0;
};

inline bool IsCoinPack(SpinRewardItemType t) {
    return t >= SpinRewardItemType::CoinPack50 && t <= SpinRewardItemType::CoinPack500;
}

}  // namespace bm
