/*
 * Offers stateless templates for looking through vectors and maps and for drawing from them. The
 * vector index searches all end in the ranged FindIndex, which holds the argument checks; the
 * other searches test the predicate themselves. Random methods build a new generator through
 * RandomSource for the call, so a given seed repeats its result and unseeded calls in one
 * millisecond start alike. Results are copies, and apart from Shuffle no method changes its input.
 */
#pragma once
// Searches and random picks over arrays, lists and dictionaries.

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/helpers/random_source.h"

namespace bm {

class CollectionHelper {
public:
    // The null test comes first, so empty() is not called through a null pointer.
    template <class C>
    static bool IsNullOrEmpty(const C* collection) {
        return !collection || collection->empty();
    }
    template <class C>
    static bool IsNullOrEmpty(const C& collection) {
        return collection.empty();
    }

    // Searches the positions from start up to, but not including, start + count, and returns an
    // index into the whole array, not one relative to start.
    template <class T>
    static int FindIndex(const std::vector<T>& array, int start, int count,
                         const std::function<bool(const T&)>& match) {
        int length = static_cast<int>(array.size());
        // A start equal to the length is allowed: with 3 items, start 3 and count 0 search nothing
        // and return -1, while start 4 throws.
        if (start < 0 || start > length) throw std::out_of_range("startIndex");
        // Comparing with length - count avoids the sum start + count, which could overflow int.
        // With 3 items, start 2 and count 2 give 2 > 1 and throw.
        if (count < 0 || start > length - count) throw std::out_of_range("count");
        // Checked before the loop, so an empty predicate throws even when there is nothing to
        // search.
        if (!match) throw std::invalid_argument("match");
        for (int i = start; i < start + count; ++i)
            if (match(array[i])) return i;
        return -1;
    }
    template <class T>
    static int FindIndex(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
        return FindIndex(array, 0, static_cast<int>(array.size()), match);
    }
    template <class T>
    static bool Exists(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
        return FindIndex(array, match) != -1;
    }
    // The first match, else the type's default.
    template <class T>
    static T Find(const std::vector<T>& array, const std::function<bool(const T&)>& match) {
        if (!match) throw std::invalid_argument("match");
        for (const T& item : array)
            if (match(item)) return item;
        // A stored value equal to T{} looks the same as no match; use Exists or FindIndex where
        // that matters.
        return T{};
    }
    template <class T>
    static std::vector<T> FindAll(const std::vector<T>& array,
                                  const std::function<bool(const T&)>& match) {
        if (!match) throw std::invalid_argument("match");
        std::vector<T> out;
        for (const T& item : array)
            if (match(item)) out.push_back(item);
        return out;
    }
    // The predicate sees values alone, and the matching entries keep their keys.
    template <class K, class V>
    static std::map<K, V> FindAll(const std::map<K, V>& dict,
                                  const std::function<bool(const V&)>& match) {
        if (!match) throw std::invalid_argument("match");
        std::map<K, V> out;
        for (const auto& [k, v] : dict)
            if (match(v)) out.emplace(k, v);
        return out;
    }
    // Returns a copy of the match with the lowest key, since a map is walked in key order. Unlike
    // the vector version, it tells no match apart from a default value.
    template <class K, class V>
    static std::optional<std::pair<K, V>> Find(const std::map<K, V>& dict,
                                               const std::function<bool(const V&)>& match) {
        if (!match) throw std::invalid_argument("match");
        for (const auto& [k, v] : dict)
            if (match(v)) return std::pair<K, V>{k, v};
        return std::nullopt;
    }

    // In place: for n from the count down to 2, swap the item at a draw in [0, n) with item n-1.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        if (list.size() < 2) return;
        auto g = RandomSource::Fresh(seed);
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            // The draw may be n-1 itself, which leaves that item in place; without this some
            // orders could not occur. For 3 items the draws are from [0, 3), then from [0, 2).
            int j = RandomSource::Below(g, n);
            std::swap(list[j], list[n - 1]);
        }
    }
    template <class T>
    static T GetRandomItem(const std::vector<T>& list, std::optional<int> seed = std::nullopt) {
        // Needed before the draw: Below returns 0 for a count of 0, and list[0] would then be out
        // of range.
        if (list.empty()) return T{};
        auto g = RandomSource::Fresh(seed);
        return list[RandomSource::Below(g, static_cast<int>(list.size()))];
    }
    // A value picked at random (despite the name, not a key).
    template <class K, class V>
    static V GetRandomKey(const std::map<K, V>& dict) {
        // A map has no access by position, so its values are copied to a vector first, at a cost
        // that grows with the map. An empty map gives V{}.
        std::vector<V> values;
        for (const auto& [k, v] : dict) values.push_back(v);
        return GetRandomItem(values);
    }
};

}  // namespace bm
