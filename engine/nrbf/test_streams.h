#pragma once
// For the tests: a builder of hand-assembled stream bytes, the type names written out in full,
// and the two sample records the fixtures use.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/model.h"

namespace bm::nrbf::test {

inline const std::string kInt32 =
    "System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline const std::string kListName = "System.Collections.Generic.List`1[[" + kInt32 + "]]";
inline const std::string kDictName =
    "System.Collections.Generic.Dictionary`2[[" + kInt32 + "],[" + kInt32 + "]]";
inline const std::string kComparerName =
    "System.Collections.Generic.GenericEqualityComparer`1[[" + kInt32 + "]]";
inline const std::string kPairName =
    "System.Collections.Generic.KeyValuePair`2[[" + kInt32 + "],[" + kInt32 + "]]";
inline const std::string kLibrary =
    "Sample-Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Little-endian ints and length-prefixed strings, written independently of the writer.
class Bytes {
public:
    Bytes& U8(std::initializer_list<int> values) {
        for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        return U8({int(u & 0xFF), int(u >> 8 & 0xFF), int(u >> 16 & 0xFF), int(u >> 24)});
    }
    // Byte count in 7-bit groups, low group first, high bit set on all but the last.
    Bytes& Str(std::string_view text) {
        std::size_t n = text.size();
        while (n >= 0x80) {
            out.push_back(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Add(const std::vector<std::uint8_t>& more) {
        out.insert(out.end(), more.begin(), more.end());
        return *this;
    }
    // Header: record 0, root id, header id -1 (no headers), version 1.0.
    Bytes& Header(std::int32_t rootId = 1) { return U8({0x00}).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& Library(std::int32_t id, std::string_view name) { return U8({0x0C}).I32(id).Str(name); }
    Bytes& Ref(std::int32_t id) { return U8({0x09}).I32(id); }
    Bytes& End() { return U8({0x0B}); }

    std::vector<std::uint8_t> out;
};

// Equality with the first differing offset named, so a broken fixture says where.
inline ::testing::AssertionResult SameBytes(const std::vector<std::uint8_t>& actual,
                                            const std::vector<std::uint8_t>& expected) {
    std::size_t n = std::min(actual.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "first difference at byte " << i << ": " << int(actual[i]) << " instead of "
                   << int(expected[i]);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " bytes instead of " << expected.size();
    return ::testing::AssertionSuccess();
}

// A star table: a list of ints and one int.
inline ClassPtr StarTable(const Int32List& perLevel, std::int32_t unlocked) {
    return ClassBuilder("StarTable", kLibrary)
        .Add("perLevel", Int32ListType(), MakeInt32List(perLevel))
        .Add("unlocked", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(unlocked))
        .Build();
}

// Challenge progress: two dictionaries of ints.
inline ClassPtr ProgressMaps(const Int32Dictionary& best, const Int32Dictionary& last) {
    return ClassBuilder("ProgressMaps", kLibrary)
        .Add("best", Int32DictionaryType(), MakeInt32Dictionary(best))
        .Add("last", Int32DictionaryType(), MakeInt32Dictionary(last))
        .Build();
}

}  // namespace bm::nrbf::test
