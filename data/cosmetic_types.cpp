/*
 * Maps cosmetic enum values to fixed names by range checks and lookups, with nullopt for a value
 * outside the enumeration.
 */
#include "data/cosmetic_types.h"

#include <array>

namespace bm {

std::optional<std::string> BallTypeName(BallType type) {
    int v = static_cast<int>(type);
    // The numbered balls count from zero, so value 0 gives Ball1 and 22 gives Ball23.
    if (v >= 0 && v <= 22) return "Ball" + std::to_string(v + 1);
    switch (type) {
        case BallType::Ball:
            return "Ball";
        case BallType::Ball_Fire:
            return "Ball_Fire";
        case BallType::Ball_Fire_Purple:
            return "Ball_Fire_Purple";
        default:
            return std::nullopt;
    }
}

std::optional<std::string_view> InkColorTypeName(InkColorType type) {
    // The names stand in enumeration order. Raising the count without adding a name would leave an
    // empty one at the end.
    static constexpr std::array<std::string_view, kInkColorTypeCount> names{
        "Black", "Red", "Blue", "Orange", "Green", "Purple"};
    int v = static_cast<int>(type);
    if (v < 0 || v >= kInkColorTypeCount) return std::nullopt;
    return names[static_cast<size_t>(v)];
}

std::optional<std::string_view> SceneSkinTypeName(SceneSkinType type) {
    static constexpr std::array<std::string_view, kSceneSkinTypeCount> names{"Default", "Sky",
                                                                             "Candy"};
    int v = static_cast<int>(type);
    if (v < 0 || v >= kSceneSkinTypeCount) return std::nullopt;
    return names[static_cast<size_t>(v)];
}

}  // namespace bm
