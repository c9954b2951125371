#pragma once
// How a level plays: a fixed screen, or one of the modes that scroll with the ball.

#include <utility>

#include "engine/template/field_reader.h"

namespace bm {

enum class GameMode {
    Normal = 0,
    Continuous = 1,
    ContinuousVertical = 2,
    ContinuousHorizontal = 3
};

// Modes 1 to 3 scroll with the ball.
constexpr bool IsUnlimitedMapMode(GameMode mode) {
    return mode != GameMode::Normal;
}

template <>
struct EnumNames<GameMode> {
    static constexpr std::pair<const char*, GameMode> kNames[] = {
        {"Normal", GameMode::Normal},
        {"Continuous", GameMode::Continuous},
        {"ContinuousVertical", GameMode::ContinuousVertical},
        {"ContinuousHorizontal", GameMode::ContinuousHorizontal}};
};

}  // namespace bm
