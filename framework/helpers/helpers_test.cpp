// The generic helpers: searches, random picks with their seeding rules, text helpers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/testing/engine_fixture.h"
#include "framework/helpers/collection_helper.h"
#include "framework/helpers/random_util.h"
#include "framework/helpers/singleton.h"
#include "framework/helpers/string_util.h"

namespace bm {
namespace {

// Sizes 0 and 1 take the early return, so the seed plays no part in them. The multiset comparison
// shows that items are only moved, with none lost or doubled.
TEST(CollectionHelperTest, ShuffleIsRepeatableWithASeedAndLeavesShortListsAlone) {
    std::vector<int> empty, one{7};
    CollectionHelper::Shuffle(empty, 3);
    CollectionHelper::Shuffle(one, 3);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    CollectionHelper::Shuffle(a, 42);
    CollectionHelper::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::multiset<int>(a.begin(), a.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(CollectionHelperTest, FindIndexRangesAndPredicates) {
    std::vector<int> v{4, 5, 6};
    int calls = 0;
    // Predicates are stored as std::function because T is deduced from both arguments, and a bare
    // lambda would not match the parameter's type.
    std::function<bool(const int&)> counting = [&](const int&) { return ++calls, true; };
    EXPECT_EQ(CollectionHelper::FindIndex(v, 1, 0, counting), -1);
    EXPECT_EQ(calls, 0) << "count 0 never asks the predicate";
    std::function<bool(const int&)> isSix = [](const int& x) { return x == 6; };
    EXPECT_EQ(CollectionHelper::FindIndex(v, isSix), 2);
    // Count 2 covers only the values 4 and 5, so the 6 at index 2 is out of reach.
    EXPECT_EQ(CollectionHelper::FindIndex(v, 0, 2, isSix), -1);
    EXPECT_TRUE(CollectionHelper::Exists(v, isSix));
    // No item exceeds 9, so Find returns int's default of 0.
    EXPECT_EQ(CollectionHelper::Find(
                  v, std::function<bool(const int&)>([](const int& x) { return x > 9; })),
              0);
    EXPECT_THROW(CollectionHelper::FindIndex(v, 4, 0, isSix), std::out_of_range);
    EXPECT_THROW(CollectionHelper::FindIndex(v, -1, 0, isSix), std::out_of_range);
    EXPECT_THROW(CollectionHelper::FindIndex(v, 0, -1, isSix), std::out_of_range);
    // Start and count are each valid alone, but together they would end at 4 in an array of 3.
    EXPECT_THROW(CollectionHelper::FindIndex(v, 2, 2, isSix), std::out_of_range);
    // The braces make an empty std::function, which is refused before any item is looked at.
    EXPECT_THROW(CollectionHelper::FindIndex(v, {}), std::invalid_argument);
    std::map<int, int> dict{{1, 10}, {2, 20}};
    auto hit = CollectionHelper::Find(
        dict, std::function<bool(const int&)>([](const int& x) { return x == 20; }));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->first, 2);
}

TEST(RandomUtilTest, GetBoolBoundsAndSameMillisecond) {
    for (int i = 0; i < 50; ++i) {
        // The draw lies in [0, 1) and is compared with <, so probability 0 cannot succeed and
        // probability 1 cannot fail.
        EXPECT_FALSE(RandomUtil::GetBool(0));
        EXPECT_TRUE(RandomUtil::GetBool(1));
    }
    // Three calls inside one millisecond agree; retry if the clock ticked in between.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto tick = RandomSource::TickCount();
        bool a = RandomUtil::GetBool(0.5f), b = RandomUtil::GetBool(0.5f),
             c = RandomUtil::GetBool(0.5f);
        // An unchanged tick shows that all three generators got the same seed. If it moved, the
        // results may rightly differ, so the attempt is dropped.
        if (RandomSource::TickCount() != tick) continue;
        EXPECT_EQ(a, b);
        EXPECT_EQ(b, c);
        return;
    }
    FAIL() << "the clock never stood still for three calls";
}

TEST(RandomUtilTest, GenerateRandomAndPutValues) {
    std::vector<int> five(5);
    std::set<int> seenAll, seenExcluding;
    for (int i = 0; i < 300; ++i) {
        // Both -1 and 5 lie outside the indices 0 to 4, so they exclude nothing.
        seenAll.insert(RandomUtil::GenerateRandom(five, -1));
        seenAll.insert(RandomUtil::GenerateRandom(five, 5));
        seenExcluding.insert(RandomUtil::GenerateRandom(five, 2));
    }
    // With 300 rounds over at most five candidates, missing one by chance is practically
    // impossible, so the sets can be compared exactly.
    EXPECT_EQ(seenAll, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seenExcluding, (std::set<int>{0, 1, 3, 4}));
    for (int i = 0; i < 100; ++i) {
        std::vector<int> six{0, 0, 0, 0, 0, 0};
        // Positions 0 and 1 are excluded, so 7 and 8 land somewhere in 2 to 5. A used position
        // leaves the free list, so 8 cannot overwrite 7.
        RandomUtil::PutValues(six, {0, 1}, std::vector<int>{7, 8});
        EXPECT_EQ(six[0], 0);
        EXPECT_EQ(six[1], 0);
        EXPECT_EQ(std::count(six.begin(), six.end(), 7), 1);
        EXPECT_EQ(std::count(six.begin(), six.end(), 8), 1);
    }
    int index = 0;
    std::vector<int> two{1, 2};
    // Three exclusions against two items take the early exit, which sets index to -1 and returns
    // int's default.
    EXPECT_EQ(RandomUtil::GetRandomItem(two, index, {0, 1, 2}), 0);
    EXPECT_EQ(index, -1);
}

TEST(StringUtilTest, CoveringCaseAndDigest) {
    // The source's a and one b are used up, so the second b and the c remain.
    EXPECT_EQ(StringUtil::Filter("aab", "abbc"), "bc");
    EXPECT_EQ(StringUtil::Filter("", "ab"), "ab");
    EXPECT_EQ(StringUtil::Filter("жж", "жыж"), "ы");
    EXPECT_TRUE(StringUtil::ContainsChars("banana", "aan"));
    // "aan" needs two a's and "ban" has one; repeated characters count separately.
    EXPECT_FALSE(StringUtil::ContainsChars("ban", "aan"));
    EXPECT_TRUE(StringUtil::ContainsChars("x", ""));
    EXPECT_TRUE(StringUtil::IsEqualToIgnoreCase("Level", "lEVEL"));
    EXPECT_FALSE(StringUtil::IsEqualToIgnoreCase("Level", "Levels"));
    EXPECT_EQ(StringUtil::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringUtil::GetMd5Hash("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

// Overlong forms and surrogates would let a "/" or half a character slip past a check made on
// the decoded text.
TEST(StringUtilTest, BrokenUtf8DecodesToReplacements) {
    // The literal is split because a hex escape swallows every hex digit after it, and b is one.
    // C0 AF is an overlong form of "/", and the pair becomes a single replacement character.
    EXPECT_EQ(StringUtil::DecodeUtf8("a\xC0\xAF"
                                     "b"),
              U"a\uFFFDb");
    // These three bytes would spell the surrogate U+D800; they too give one replacement.
    EXPECT_EQ(StringUtil::DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");
    EXPECT_EQ(StringUtil::DecodeUtf8("\xF9"), U"\uFFFD");
    // The round trip covers characters of two, three and four bytes.
    EXPECT_EQ(StringUtil::EncodeUtf8(StringUtil::DecodeUtf8("ж中\xF0\x9F\x98\x80")),
              "ж中\xF0\x9F\x98\x80");
}

// Passing its own type to the base gives Audio an instance slot that other singletons do not
// share.
struct Audio : MonoSingleton<Audio> {};

class MonoSingletonTest : public EngineFixture {};

TEST_F(MonoSingletonTest, TheLastToWakeWinsAndADestroyedOneReadsNull) {
    Audio* first = GameObject::Create("a")->AddComponent<Audio>();
    EXPECT_EQ(Audio::Instance(), first);
    // Awake, which sets the instance, does not run while the object is inactive, so the first
    // component stays current until SetActive(true).
    GameObject* inactive = GameObject::Create("b");
    inactive->SetActive(false);
    Audio* second = inactive->AddComponent<Audio>();
    EXPECT_EQ(Audio::Instance(), first) << "not awake yet";
    inactive->SetActive(true);
    EXPECT_EQ(Audio::Instance(), second);
    Destroy(second->gameObject());
    Step();
    // The slot does not fall back to the first component, though that one still exists.
    EXPECT_EQ(Audio::Instance(), nullptr);
}

}  // namespace
}  // namespace bm
