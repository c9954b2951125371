#pragma once
// The gift and reward kinds of the whole game, as the result page, offers and rewards name them.

namespace bm {

enum class GiftType {
    None = 0,
    Coin_50_100 = 1,
    Coin_50_200 = 2,
    Coin_100_150 = 3,
    Coin_100_200 = 4,
    Coin_200_300 = 5,
    Coin_300_500 = 6,
    Coin_400_600 = 7,
    Coin_800_1200 = 8,
    Coin_100 = 9,
    Coin_50 = 10,
    Coin_150 = 11,
    Coin_250 = 12,
    Coin_300 = 13,
    Coin_500 = 14,
    Coin_240 = 15,
    Coin_200 = 16,
    SpinReward = 17,
    SpinReward_Box = 18,
    Ball = 19,
    EffectBall = 20,
    Skin = 21,
    Hint = 22,
    InkColor = 23,
    ScratchCard = 24,
    Ball_RandomCoin = 25,
    Ink_RandomCoin = 26,
    Stickman = 27,
    DoubleCoins = 28,
    Boost1 = 29,
    Boost2 = 30,
    NoAd = 31,
};

}  // namespace bm
