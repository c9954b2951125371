#pragma once
// The engine's shared random generator: uniform, half-open draws; fixed by --seed for runs
// that must repeat.

#include <cstdint>
#include <random>

namespace bm {

class Random {
public:
    static void Seed(std::uint64_t seed) { Engine().seed(seed); }
    // A whole number in [min, max); min when the range is empty.
    static int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(Engine());
    }
    // A number in [min, max).
    static float Range(float min, float max) {
        if (!(max > min)) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    // A number in [0, 1).
    static float value() { return Range(0.0f, 1.0f); }
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine{std::random_device{}()};
        return engine;
    }
};

}  // namespace bm
