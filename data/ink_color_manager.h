#pragma once
// The ink colour in use and the colour drawn lines get, the ink catalogue and its ownership
// flags, and the random gift colours. Lives for the process.

#include <vector>

#include "data/cosmetic_types.h"
#include "data/prop_item.h"
#include "engine/core/math.h"

namespace bm {

class InkColorManager {
public:
    // Made on first use: restores the colour in use, a gift colour only within its 24 hours.
    static InkColorManager& Instance();
    // Drops the instance so the next use restores from the store again (tests).
    static void ResetForTests();

    InkColorType CurrentColorType() const { return currentColorType; }
    Color LineColor() const { return lineColor; }
    const std::vector<InkColorType>& RandomTypeList() const { return randomTypeList; }

    // A new catalogue on every call, reflecting ownership now.
    std::vector<InkBottleInfo> GetBottleInfos() const;
    // The line colour of a type; values outside the enumeration give the black ink.
    static Color GetColor(InkColorType type);
    static bool IsPaidForColor(InkColorType type);
    static void PaidForColor(InkColorType type);

    // Both do nothing when the colour is in use already. A chosen colour is stored without
    // saving the store; a gift colour is kept for 24 hours and saved.
    void SelectColor(InkColorType type);
    void SelectGiftColor(InkColorType type);

    // A random gift colour other than the one in use (one entry of it); Black when none is left.
    InkColorType GetRandomInkColorType() const;

private:
    InkColorManager();
    void Use(InkColorType type);

    std::vector<InkColorType> randomTypeList;
    Color lineColor;
    InkColorType currentColorType = InkColorType::Black;
};

}  // namespace bm
