#pragma once
// The standard library's generic list and dictionary of 32-bit ints as the binary formatter
// stores them, to and from the object model.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/nrbf/model.h"
#include "engine/nrbf/result.h"

namespace bm::nrbf {

// The full type names, as the formatter writes them (standard library version 2.0.0.0).
extern const std::string_view kInt32ListClass;
extern const std::string_view kInt32DictionaryClass;
extern const std::string_view kInt32ComparerClass;
extern const std::string_view kInt32PairClass;

// "_items", "_size", "_version". Only the first "_size" items of "_items" count.
struct Int32List {
    std::vector<std::int32_t> items;  // the counted items
    std::int32_t capacity = 0;        // length of "_items"; anything below items.size() means it
    std::int32_t version = 0;         // the list's change count

    // The list a program holds after adding these items one by one to a new, empty list.
    static Int32List Added(std::vector<std::int32_t> items);
    bool operator==(const Int32List&) const = default;
};

// "Version", "Comparer", "HashSize" and "KeyValuePairs".
struct Int32Dictionary {
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;  // in enumeration order
    std::int32_t version = 0;                                    // the dictionary's change count
    std::int32_t hashSize = 0;  // bucket count; 0 for one that never held an entry

    // The dictionary a program holds after adding these entries one by one to a new one.
    static Int32Dictionary Added(std::vector<std::pair<std::int32_t, std::int32_t>> entries);
    bool operator==(const Int32Dictionary&) const = default;
};

// The bucket count of the standard dictionary after `count` additions to a new one.
std::int32_t DictionaryBucketCount(std::size_t count);

TypeRef Int32ListType();
TypeRef Int32DictionaryType();

// The list as its standard object; the capacity is raised to the item count when below it.
Value MakeInt32List(const Int32List& list);
// The dictionary as its standard object. A dictionary with no buckets has no "KeyValuePairs"
// member; entries with a bucket count of 0 get the count the standard dictionary would have.
Value MakeInt32Dictionary(const Int32Dictionary& dictionary);

Result<Int32List> ReadInt32List(const Value& value);
Result<Int32Dictionary> ReadInt32Dictionary(const Value& value);

}  // namespace bm::nrbf
