#pragma once
// The two kinds of random source the helpers use: a fresh generator made for one call (seeded by
// the caller, or by the millisecond tick so that calls within one millisecond agree), and the
// engine's shared generator that --seed fixes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

#include "engine/core/random.h"

namespace bm {

class RandomSource {
public:
    using Generator = std::mt19937;

    static Generator Fresh(std::optional<int> seed = std::nullopt) {
        return Generator(static_cast<std::uint32_t>(seed ? *seed : static_cast<int>(TickCount())));
    }
    // Milliseconds of a steady clock; what an unseeded fresh generator starts from.
    static std::int64_t TickCount() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // A whole number in [0, n) from a fresh generator.
    static int Below(Generator& g, int n) {
        return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(g);
    }
    static double NextDouble(Generator& g) {
        return std::uniform_real_distribution<double>(0.0, 1.0)(g);
    }
    // A whole number in [min, max) from the shared generator.
    static int Shared(int min, int max) { return Random::Range(min, max); }
};

}  // namespace bm
