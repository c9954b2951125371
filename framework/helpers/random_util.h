#pragma once
// Probability tests and random placements used by the arcade challenge's spawners.

#include <algorithm>
#include <vector>

#include "framework/helpers/random_source.h"

namespace bm {

class RandomUtil {
public:
    // A fresh unseeded generator each call: calls within one millisecond agree.
    static bool GetBool(float probability) {
        auto g = RandomSource::Fresh();
        return GetBool(g, probability);
    }
    static bool GetBool(RandomSource::Generator& g, float probability) {
        return RandomSource::NextDouble(g) < probability;
    }

    // One index of the collection other than exclude, drawn from the shared generator. The
    // caller guarantees a candidate is left.
    template <class C>
    static int GenerateRandom(const C& collection, int exclude) {
        int count = static_cast<int>(collection.size());
        std::vector<int> candidates;
        for (int i = 0; i < count; ++i)
            if (i != exclude) candidates.push_back(i);
        if (candidates.empty()) return -1;
        return candidates[RandomSource::Shared(0, static_cast<int>(candidates.size()))];
    }

    // Stores each value at its own free position (not excluded, not already used).
    template <class T>
    static void PutValues(std::vector<T>& list, const std::vector<int>& excluded,
                          const std::vector<T>& values) {
        std::vector<int> free;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) free.push_back(i);
        for (const T& v : values) {
            if (free.empty()) return;
            int pick = RandomSource::Shared(0, static_cast<int>(free.size()));
            list[free[pick]] = v;
            free.erase(free.begin() + pick);
        }
    }

    // The item at a random index, passed out through index; -1 and the default when the
    // exclusions outnumber the items.
    template <class T>
    static T GetRandomItem(const std::vector<T>& source, int& index,
                           const std::vector<int>& excluded = {}) {
        int count = static_cast<int>(source.size());
        if (excluded.empty()) {
            index = count > 0 ? RandomSource::Shared(0, count) : -1;
            return index >= 0 ? source[index] : T{};
        }
        if (count < static_cast<int>(excluded.size())) {
            index = -1;
            return T{};
        }
        std::vector<int> candidates;
        for (int i = 0; i < count; ++i)
            if (std::find(excluded.begin(), excluded.end(), i) == excluded.end())
                candidates.push_back(i);
        if (candidates.empty()) {
            index = -1;
            return T{};
        }
        index = candidates[RandomSource::Shared(0, static_cast<int>(candidates.size()))];
        return source[index];
    }
};

}  // namespace bm
