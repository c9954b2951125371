#pragma once
// A map from int to int that keeps its entries in insertion order, as the save files list them.

#include <optional>
#include <utility>
#include <vector>

namespace bm {

class IntDictionary {
public:
    using Entry = std::pair<int, int>;

    std::optional<int> Get(int key) const {
        for (auto& [k, v] : entries_)
            if (k == key) return v;
        return std::nullopt;
    }
    void Set(int key, int value) {
        for (auto& [k, v] : entries_)
            if (k == key) {
                v = value;
                return;
            }
        entries_.emplace_back(key, value);
    }
    const std::vector<Entry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool operator==(const IntDictionary&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace bm
