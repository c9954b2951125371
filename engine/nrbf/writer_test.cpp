// Streams of the writer against bytes assembled by hand the way the .NET binary formatter lays
// them out. These pin compatibility with files written by the original runtime.

#include "engine/nrbf/writer.h"

#include <gtest/gtest.h>

#include "engine/nrbf/test_streams.h"

namespace bm::nrbf {
namespace {

using test::Bytes;
using test::kComparerName;
using test::kDictName;
using test::kLibrary;
using test::kListName;
using test::kPairName;

TEST(NrbfWriter, TypeNamesAreTheStandardOnes) {
    EXPECT_EQ(kInt32ListClass, kListName);
    EXPECT_EQ(kInt32DictionaryClass, kDictName);
    EXPECT_EQ(kInt32ComparerClass, kComparerName);
    EXPECT_EQ(kInt32PairClass, kPairName);
    // Names of 128 bytes or more take a two-group length: 224 = 0x60 | 0x80, then 1.
    EXPECT_EQ(Bytes().Str(kDictName).out[0], 0xE0);
    EXPECT_EQ(Bytes().Str(kDictName).out[1], 0x01);
}

// Object ids come from one counter: the root is 1, the library 2, then each referenced object
// in the order it is first met; referenced objects follow, breadth first, after the object
// that refers to them.
TEST(NrbfWriter, StarTableMatchesTheFormatterByteForByte) {
    Int32List perLevel{{0, 3, 2}, 4, 3};  // capacity 4: one unused slot is written too
    auto bytes = Write(test::StarTable(perLevel, 1));
    ASSERT_TRUE(bytes) << bytes.error();

    Bytes expected;
    expected.Header()
        .Library(2, kLibrary)
        // ClassWithMembersAndTypes, object 1, two members: a system class and an Int32 (8),
        // then the library id.
        .U8({0x05})
        .I32(1)
        .Str("StarTable")
        .I32(2)
        .Str("perLevel")
        .Str("unlocked")
        .U8({0x03, 0x00})
        .Str(kListName)
        .U8({0x08})
        .I32(2)
        .Ref(3)  // perLevel: the list, object 3
        .I32(1)  // unlocked
        // SystemClassWithMembersAndTypes, the list: Int32 array, Int32, Int32.
        .U8({0x04})
        .I32(3)
        .Str(kListName)
        .I32(3)
        .Str("_items")
        .Str("_size")
        .Str("_version")
        .U8({0x07, 0x00, 0x00, 0x08, 0x08, 0x08})
        .Ref(4)  // _items: object 4
        .I32(3)  // _size
        .I32(3)  // _version
        // ArraySinglePrimitive, object 4, 4 Int32 items.
        .U8({0x0F})
        .I32(4)
        .I32(4)
        .U8({0x08})
        .I32(0)
        .I32(3)
        .I32(2)
        .I32(0)
        .End();
    EXPECT_TRUE(test::SameBytes(*bytes, expected.out));
}

// Header, library and the root: two system-class members, dictionaries 3 and 4.
Bytes ProgressMapsHead() {
    Bytes b;
    b.Header()
        .Library(2, kLibrary)
        .U8({0x05})
        .I32(1)
        .Str("ProgressMaps")
        .I32(2)
        .Str("best")
        .Str("last")
        .U8({0x03, 0x03})
        .Str(kDictName)
        .Str(kDictName)
        .I32(2)
        .Ref(3)
        .Ref(4);
    return b;
}

// The dictionary is custom-serialized: Version, the shared default comparer (one object for
// every dictionary of the stream), HashSize, and its pairs as an array of structs. Structs are
// written in place with negative ids, the second and later ones as ClassWithId. A repeated
// lookup of an object still advances the id counter, which is why the second pair array is
// object 8 and not 7.
TEST(NrbfWriter, ProgressMapsMatchTheFormatterByteForByte) {
    auto best = Int32Dictionary::Added({{1, 12}, {3, 7}});
    auto last = Int32Dictionary::Added({{2, 4}});
    auto bytes = Write(test::ProgressMaps(best, last));
    ASSERT_TRUE(bytes) << bytes.error();

    Bytes expected = ProgressMapsHead();
    expected
        // Object 3: the first dictionary, with its member types.
        .U8({0x04})
        .I32(3)
        .Str(kDictName)
        .I32(4)
        .Str("Version")
        .Str("Comparer")
        .Str("HashSize")
        .Str("KeyValuePairs")
        .U8({0x00, 0x03, 0x00, 0x03, 0x08})
        .Str(kComparerName)
        .U8({0x08})
        .Str(kPairName + "[]")
        .I32(2)  // Version: two additions
        .Ref(5)  // the comparer
        .I32(3)  // HashSize: the first prime table size
        .Ref(6)  // the pairs
        // Object 4: ClassWithId, the same members as object 3.
        .U8({0x01})
        .I32(4)
        .I32(3)
        .I32(1)
        .Ref(5)
        .I32(3)
        .Ref(8)
        // Object 5: the comparer, a system class without members.
        .U8({0x04})
        .I32(5)
        .Str(kComparerName)
        .I32(0)
        // Object 6: BinaryArray, single, rank 1, 2 elements of system class type.
        .U8({0x07})
        .I32(6)
        .U8({0x00})
        .I32(1)
        .I32(2)
        .U8({0x03})
        .Str(kPairName)
        // The pairs are structs in place, numbered -9, -10, -11: the counter's next numbers
        // negated. The first carries the member types, the others reuse them.
        .U8({0x04})
        .I32(-9)
        .Str(kPairName)
        .I32(2)
        .Str("key")
        .Str("value")
        .U8({0x00, 0x00, 0x08, 0x08})
        .I32(1)
        .I32(12)
        .U8({0x01})
        .I32(-10)
        .I32(-9)
        .I32(3)
        .I32(7)
        // Object 8: the second dictionary's pairs.
        .U8({0x07})
        .I32(8)
        .U8({0x00})
        .I32(1)
        .I32(1)
        .U8({0x03})
        .Str(kPairName)
        .U8({0x01})
        .I32(-11)
        .I32(-9)
        .I32(2)
        .I32(4)
        .End();
    EXPECT_TRUE(test::SameBytes(*bytes, expected.out));
}

// A dictionary that never held an entry has no buckets and so no KeyValuePairs member; the
// second such dictionary reuses the three-member metadata of the first.
TEST(NrbfWriter, EmptyDictionariesHaveNoPairs) {
    auto bytes = Write(test::ProgressMaps({}, {}));
    ASSERT_TRUE(bytes) << bytes.error();

    Bytes expected = ProgressMapsHead();
    expected.U8({0x04})
        .I32(3)
        .Str(kDictName)
        .I32(3)
        .Str("Version")
        .Str("Comparer")
        .Str("HashSize")
        .U8({0x00, 0x03, 0x00, 0x08})
        .Str(kComparerName)
        .U8({0x08})
        .I32(0)
        .Ref(5)
        .I32(0)
        .U8({0x01})
        .I32(4)
        .I32(3)
        .I32(0)
        .Ref(5)
        .I32(0)
        .U8({0x04})
        .I32(5)
        .Str(kComparerName)
        .I32(0)
        .End();
    EXPECT_TRUE(test::SameBytes(*bytes, expected.out));
}

// Shapes of the generic writer beyond the two records: strings once then by reference, typed
// primitives in object members, runs of nulls, and libraries announced before the record that
// first needs them.
TEST(NrbfWriter, StringsNullsAndObjectMembers) {
    auto shared = StringValue("hi");
    auto strings = std::make_shared<ArrayObject>();
    strings->element = TypeRef::String();
    strings->elements = {shared, Null{}, Null{}, Null{}, StringValue("yo")};
    auto root = ClassBuilder("Mixed", kLibrary)
                    .Add("a", TypeRef::String(), shared)
                    .Add("b", TypeRef::Object(), Int32Value(-2))
                    .Add("c", TypeRef::StringArray(), strings)
                    .Add("d", TypeRef::String(), Null{})
                    .Build();
    auto bytes = Write(root);
    ASSERT_TRUE(bytes) << bytes.error();

    Bytes expected;
    expected.Header()
        .Library(2, kLibrary)
        .U8({0x05})
        .I32(1)
        .Str("Mixed")
        .I32(4)
        .Str("a")
        .Str("b")
        .Str("c")
        .Str("d")
        .U8({0x01, 0x02, 0x06, 0x01})
        .I32(2)
        .U8({0x06})  // BinaryObjectString, object 3
        .I32(3)
        .Str("hi")
        .U8({0x08, 0x08})  // MemberPrimitiveTyped Int32
        .I32(-2)
        .Ref(4)
        .U8({0x0A})  // ObjectNull
        // ArraySingleString, object 4: the shared string by reference, three nulls, a string.
        .U8({0x11})
        .I32(4)
        .I32(5)
        .Ref(3)
        .U8({0x0D, 0x03})
        .U8({0x06})
        .I32(6)  // the repeated lookup of "hi" used up id 5
        .Str("yo")
        .End();
    EXPECT_TRUE(test::SameBytes(*bytes, expected.out));
}

TEST(NrbfWriter, RefusesGraphsThatDoNotFitTheirTypes) {
    auto selfish = std::make_shared<ClassObject>();
    selfish->info = std::make_shared<const ClassInfo>(
        ClassInfo{"Loop", kLibrary, {{"next", TypeRef::Class("Loop", kLibrary)}}});
    selfish->valueType = true;
    selfish->values = {selfish};  // a struct that contains itself
    struct Case {
        const char* what;
        ClassPtr root;
    } cases[] = {
        {"no root", nullptr},
        {"string in an Int32 member",
         ClassBuilder("A")
             .Add("x", TypeRef::Primitive(PrimitiveType::Int32), StringValue("1"))
             .Build()},
        {"Int64 in an Int32 member",
         ClassBuilder("A")
             .Add("x", TypeRef::Primitive(PrimitiveType::Int32), Primitive{PrimitiveType::Int64, 1})
             .Build()},
        {"a class in a string member",
         ClassBuilder("A").Add("x", TypeRef::String(), ClassBuilder("B").Build()).Build()},
        {"Decimal is outside the subset",
         ClassBuilder("A").Add("x", TypeRef::Primitive(PrimitiveType::Decimal), Null{}).Build()},
        {"a class type without library",
         ClassBuilder("A").Add("x", TypeRef::Class("B", ""), Null{}).Build()},
        {"a struct containing itself", selfish},
    };
    for (auto& c : cases) {
        auto bytes = Write(c.root);
        EXPECT_FALSE(bytes) << c.what;
        EXPECT_FALSE(bytes.error().empty()) << c.what;
    }
    selfish->values.clear();  // break the cycle so the test does not leak
}

}  // namespace
}  // namespace bm::nrbf
