#pragma once
// Numbers as the game's texts write them: "," between groups of thousands, "." before decimals,
// rounded half away from zero. FormatGrouped(v, 0) is "{0:n0}"; FormatGrouped(v, 1, true) is
// "{0:#,##0.#}" (the decimal left out when it is zero).

#include <string>

namespace bm {

std::string FormatGrouped(double value, int decimals, bool dropTrailingZeros = false);

}  // namespace bm
