#pragma once
// How many chapters and levels the shipped play list holds, for the tests that count it: the
// tutorial's five levels, then chapters of twenty.

namespace bm {

inline constexpr int kShippedChapters = 9;
inline constexpr int kShippedLevels = 5 + 20 * (kShippedChapters - 1);

}  // namespace bm
