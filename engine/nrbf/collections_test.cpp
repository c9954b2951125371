// The generic list and dictionary of ints: what a program's additions leave behind, and the
// member values the formatter stores for them.

#include "engine/nrbf/collections.h"

#include <gtest/gtest.h>

namespace bm::nrbf {
namespace {

TEST(NrbfCollections, ListCapacityGrowsLikeTheStandardList) {
    struct Case {
        int items;
        int capacity;
    } cases[] = {{0, 0}, {1, 4}, {4, 4}, {5, 8}, {9, 16}, {100, 128}};
    for (auto [items, capacity] : cases) {
        auto list = Int32List::Added(std::vector<std::int32_t>(items, 3));
        EXPECT_EQ(list.capacity, capacity) << items;
        EXPECT_EQ(list.version, items) << items;
    }
}

TEST(NrbfCollections, DictionaryBucketsGrowLikeTheStandardDictionary) {
    struct Case {
        std::size_t entries;
        std::int32_t buckets;
    } cases[] = {{0, 0},     {1, 3},      {3, 3},       {4, 7},       {7, 7},
                 {8, 17},    {18, 37},    {38, 89},     {90, 197},    {198, 431},
                 {432, 919}, {920, 1931}, {5000, 8419}, {8420, 17519}};
    for (auto [entries, buckets] : cases) EXPECT_EQ(DictionaryBucketCount(entries), buckets);
}

TEST(NrbfCollections, ListStoresItsWholeArrayAndCountsOnlyTheSize) {
    auto value = MakeInt32List({{5, 6}, 4, 9});
    auto* list = AsClass(value);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->name(), kInt32ListClass);
    auto* items = AsArray(*list->Find("_items"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->elements.size(), 4u);
    EXPECT_EQ(AsInt32(items->elements[3]), 0);
    EXPECT_EQ(AsInt32(*list->Find("_size")), 2);
    EXPECT_EQ(AsInt32(*list->Find("_version")), 9);

    auto back = ReadInt32List(value);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(back->items, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(back->capacity, 4);

    // A capacity below the count cannot be stored; the array then holds just the items.
    auto tight = ReadInt32List(MakeInt32List({{1, 2, 3}, 1, 0}));
    ASSERT_TRUE(tight);
    EXPECT_EQ(tight->capacity, 3);
}

TEST(NrbfCollections, DictionaryMembersFollowItsBuckets) {
    // Never filled: no buckets, no pairs member.
    auto never = MakeInt32Dictionary({});
    auto* empty = AsClass(never);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->info->members.size(), 3u);
    EXPECT_EQ(empty->Find("KeyValuePairs"), nullptr);

    // Filled once and cleared: buckets and an empty pairs array.
    auto cleared = MakeInt32Dictionary({{}, 4, 3});
    auto* pairs = AsArray(*AsClass(cleared)->Find("KeyValuePairs"));
    ASSERT_NE(pairs, nullptr);
    EXPECT_TRUE(pairs->elements.empty());
    auto back = ReadInt32Dictionary(cleared);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, (Int32Dictionary{{}, 4, 3}));

    // Entries given without a bucket count get the standard one, so no reader drops them.
    auto given = MakeInt32Dictionary({{{1, 2}, {5, 6}}, 2, 0});
    auto* filled = AsClass(given);
    EXPECT_EQ(AsInt32(*filled->Find("HashSize")), 3);

    // Every dictionary refers to the one default comparer.
    EXPECT_EQ(AsClass(*empty->Find("Comparer")), AsClass(*filled->Find("Comparer")));
}

}  // namespace
}  // namespace bm::nrbf
