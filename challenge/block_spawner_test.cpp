// The dealing of an arcade stage's difficulty codes: kept-free targets, the stage's codes and
// their random places.
#include "challenge/block_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace bm {
namespace {

// Checks both what is dealt and where. The rows include 0, -3 and 12, which must fall back to the
// same row as stage 7.
TEST(BlockSpawnerTest, EachStageDealsItsCodesToItsFreeTargets) {
    struct Row {
        int stage;
        std::set<int> keptFree;
        std::vector<int> codes;  // sorted
    };
    const Row rows[] = {
        {1, {0, 1, 2, 3}, {1, 1, 2}},          {2, {0}, {1, 1, 1, 2, 2, 3}},
        {3, {0}, {1, 1, 2, 2, 2, 3, 3, 4}},    {4, {0, 1, 2}, {3, 3, 3}},
        {5, {0, 1, 2}, {3, 3, 3, 4, 4}},       {6, {0, 1, 2}, {3, 3, 4, 4, 4, 4}},
        {7, {0, 1}, {2, 2, 2, 2, 3, 3, 5, 5}}, {12, {0, 1}, {2, 2, 2, 2, 3, 3, 5, 5}},
        {0, {0, 1}, {2, 2, 2, 2, 3, 3, 5, 5}}, {-3, {0, 1}, {2, 2, 2, 2, 3, 3, 5, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stage);
        std::set<int> walled;  // every target that got a wall in some deal
        // The places are random, so one deal proves little. For stage 4 a free target misses a
        // code with a chance of 4 in 7 per deal, which over 200 deals makes a false failure
        // practically impossible.
        for (int deal = 0; deal < 200; ++deal) {
            std::vector<int> codes = BlockSpawner::GetStageDifficulity(row.stage);
            ASSERT_EQ(codes.size(), 10u);
            std::vector<int> dealt;
            for (int i = 0; i < 10; ++i) {
                if (row.keptFree.count(i)) {
                    EXPECT_EQ(codes[i], 0) << "target " << i;
                }
                if (codes[i] == 0) continue;
                dealt.push_back(codes[i]);
                walled.insert(i);
            }
            // Sorting removes the random order, so the codes and their counts can be compared with
            // the row.
            std::sort(dealt.begin(), dealt.end());
            ASSERT_EQ(dealt, row.codes);
        }
        // Kept-free targets were checked above to be 0, so this count can be reached only if every
        // free one was hit.
        EXPECT_EQ(walled.size(), 10 - row.keptFree.size()) << "every free target can get a wall";
    }
}

TEST(BlockSpawnerTest, TheDealIsLogged) {
    std::vector<std::string> lines;
    Log::SetSink([&lines](LogLevel, std::string_view m) { lines.emplace_back(m); });
    std::vector<int> codes = BlockSpawner::GetStageDifficulity(4);
    // The sink refers to the local vector, so it is removed before an assertion can leave the
    // test.
    Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    std::string expected = "stage 4 difficulties:";
    for (int c : codes) expected += " " + std::to_string(c);
    EXPECT_EQ(lines[0], expected);
}

}  // namespace
}  // namespace bm
