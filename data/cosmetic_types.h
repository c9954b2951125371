#pragma once
// The enumerations of cosmetic items, with the member names that their ownership keys carry.

#include <optional>
#include <string>
#include <string_view>

namespace bm {

enum class BallType {
    Ball1 = 0,
    Ball2,
    Ball3,
    Ball4,
    Ball5,
    Ball6,
    Ball7,
    Ball8,
    Ball9,
    Ball10,
    Ball11,
    Ball12,
    Ball13,
    Ball14,
    Ball15,
    Ball16,
    Ball17,
    Ball18,
    Ball19,
    Ball20,
    Ball21,
    Ball22,
    Ball23,
    Ball = 23,
    Ball_Fire = 24,
    Ball_Fire_Purple = 25,
    BallTypeStart = Ball1,
    BallTypeEnd = Ball_Fire_Purple,
};

enum class InkColorType {
    Black = 0,
    Red,
    Blue,
    Orange,
    Green,
    Purple,
    InkColorTypeStart = Black,
    InkColorTypeEnd = Purple,
};

enum class SceneSkinType { Default = 0, Sky, Candy };

// Values that carry two member names (the Start and End markers) use their item's name, so every
// value has one fixed key. Values outside the enumeration have no name.
std::optional<std::string> BallTypeName(BallType type);
std::optional<std::string_view> InkColorTypeName(InkColorType type);
std::optional<std::string_view> SceneSkinTypeName(SceneSkinType type);

constexpr int kBallTypeCount = 26;
constexpr int kInkColorTypeCount = 6;
constexpr int kSceneSkinTypeCount = 3;

}  // namespace bm
