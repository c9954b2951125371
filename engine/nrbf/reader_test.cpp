// Reading streams: round trips through the writer, other valid layouts than the formatter's, a
// table of damaged streams that must be refused, and random damage that must never crash.

#include "engine/nrbf/reader.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/nrbf/record.h"
#include "engine/nrbf/test_streams.h"
#include "engine/nrbf/writer.h"

namespace bm::nrbf {
namespace {

using test::Bytes;
using test::kComparerName;
using test::kDictName;
using test::kLibrary;
using test::kListName;
using test::kPairName;

// A failed write is recorded as a test failure but does not stop the caller. It goes on with an
// empty vector, which Read refuses as ending too early.
std::vector<std::uint8_t> Written(const ClassPtr& root) {
    auto bytes = Write(root);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Runs both layers in turn: ReadRecord checks class and library, then the member reader checks the
// shape of the list. An error of either layer comes back unchanged, so a test has one result to
// look at.
Result<Int32List> StarList(const std::vector<std::uint8_t>& bytes) {
    auto root = ReadRecord(bytes, "StarTable", kLibrary);
    if (!root) return Error{root.error()};
    return ReadInt32ListMember(**root, "perLevel");
}

// Succeeds only if both dictionaries can be read. "best" is read first, so when both are wrong its
// error is the one returned.
Result<std::pair<Int32Dictionary, Int32Dictionary>> Maps(const std::vector<std::uint8_t>& bytes) {
    auto root = ReadRecord(bytes, "ProgressMaps", kLibrary);
    if (!root) return Error{root.error()};
    auto best = ReadInt32DictionaryMember(**root, "best");
    if (!best) return Error{best.error()};
    auto last = ReadInt32DictionaryMember(**root, "last");
    if (!last) return Error{last.error()};
    return std::pair{*best, *last};
}

TEST(NrbfReader, StarTablesRoundTrip) {
    std::vector<std::int32_t> many;
    for (int i = 0; i < 300; ++i) many.push_back(i % 4);
    const Int32List lists[] = {
        Int32List::Added({}),                        // empty
        {{0, 3, 2}, 16, 7},                          // capacity beyond the size
        Int32List::Added(many),                      // several array growths
        {{-1, 0x7FFFFFFF, -0x7FFFFFFF - 1}, 3, -5},  // extreme values
    };
    for (auto& list : lists) {
        auto bytes = Written(test::StarTable(list, 3));
        auto root = ReadRecord(bytes, "StarTable", kLibrary);
        // ASSERT rather than EXPECT, because the lines below dereference the result.
        ASSERT_TRUE(root) << root.error();
        auto back = ReadInt32ListMember(**root, "perLevel");
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(*back, list);
        EXPECT_EQ(ReadInt32Member(**root, "unlocked").value(), 3);
        // What was read writes back to the very same bytes.
        EXPECT_TRUE(test::SameBytes(Written(*root), bytes));
    }
}

TEST(NrbfReader, ProgressMapsRoundTrip) {
    std::vector<std::pair<std::int32_t, std::int32_t>> many;
    // Keys run from -50 to 643 in steps of 7, so some are negative and no two are equal. A
    // repeated key would make the typed reader refuse the dictionary.
    for (int i = 0; i < 100; ++i) many.emplace_back(i * 7 - 50, i);
    const Int32Dictionary dicts[] = {
        {},                                         // never filled
        {{}, 6, 3},                                 // filled and cleared
        Int32Dictionary::Added({{1, 12}, {3, 7}}),  // entries
        Int32Dictionary::Added(many),
    };
    // All 16 pairings, so a dictionary that was never filled is met both before and after a filled
    // one.
    for (auto& best : dicts)
        for (auto& last : dicts) {
            auto bytes = Written(test::ProgressMaps(best, last));
            auto maps = Maps(bytes);
            ASSERT_TRUE(maps) << maps.error();
            EXPECT_EQ(maps->first, best);
            EXPECT_EQ(maps->second, last);
            // Maps returns only the converted dictionaries. Writing back needs the object tree, so
            // the same bytes are read once more without the typed readers.
            auto root = Read(bytes);
            ASSERT_TRUE(root);
            EXPECT_TRUE(test::SameBytes(Written(*root), bytes));
        }
}

TEST(NrbfReader, GenericObjectsRoundTrip) {
    // Used both for the member "name" and for the second array element, so the test can check
    // after reading that one object is shared, not merely that two texts are equal.
    auto shared = StringValue("shared");
    auto objects = std::make_shared<ArrayObject>();
    objects->element = TypeRef::Object();
    auto point = ClassBuilder("Point", kLibrary)
                     .Add("x", TypeRef::Primitive(PrimitiveType::Double),
                          Primitive{PrimitiveType::Double, 0x3FF8000000000000})  // 1.5
                     .AsValueType()
                     .Build();
    // The nulls stand once between other elements and once at the very end, so both positions have
    // to survive. The point is the same object that the member "where" holds.
    objects->elements = {Int32Value(4), shared, Null{}, point, Null{}};
    auto root = ClassBuilder("Bag", kLibrary)
                    .Add("name", TypeRef::String(), shared)
                    .Add("flag", TypeRef::Primitive(PrimitiveType::Boolean),
                         Primitive{PrimitiveType::Boolean, 1})
                    .Add("big", TypeRef::Primitive(PrimitiveType::Int64),
                         Primitive{PrimitiveType::Int64, 0x8000000000000001})
                    .Add("where", TypeRef::Class("Point", kLibrary), point)
                    .Add("things", TypeRef::ObjectArray(), objects)
                    .Build();
    auto bytes = Written(root);
    auto back = Read(bytes);
    ASSERT_TRUE(back) << back.error();
    const ClassObject& bag = **back;
    EXPECT_EQ(*std::get<StringPtr>(*bag.Find("name")), "shared");
    EXPECT_EQ(std::get<Primitive>(*bag.Find("flag")).bits, 1u);
    // The highest and the lowest bit are both set: a value cut to 32 bits or passed through a
    // double on the way would no longer compare equal.
    EXPECT_EQ(std::get<Primitive>(*bag.Find("big")).bits, 0x8000000000000001u);
    auto* where = AsClass(*bag.Find("where"));
    ASSERT_NE(where, nullptr);
    EXPECT_TRUE(where->valueType);  // written in place
    auto* things = AsArray(*bag.Find("things"));
    ASSERT_NE(things, nullptr);
    // Nulls count as elements, so the length is 5 although only three elements hold something.
    ASSERT_EQ(things->elements.size(), 5u);
    EXPECT_EQ(AsInt32(things->elements[0]), 4);
    // The string is one object, met twice.
    EXPECT_EQ(std::get<StringPtr>(things->elements[1]), std::get<StringPtr>(*bag.Find("name")));
    EXPECT_TRUE(IsNull(things->elements[2]));
    EXPECT_NE(AsClass(things->elements[3]), nullptr);
    EXPECT_TRUE(test::SameBytes(Written(*back), bytes));
}

// The list record with its array, as the formatter writes it from the given object id on.
Bytes& ListRecord(Bytes& b, std::int32_t id, std::int32_t itemsId) {
    // The three member types come first and their details follow in the same order: an Int32
    // array, then two Int32 values. After that come the values themselves: the reference to the
    // items, size 2 and version 2.
    return b.U8({0x04})
        .I32(id)
        .Str(kListName)
        .I32(3)
        .Str("_items")
        .Str("_size")
        .Str("_version")
        .U8({0x07, 0x00, 0x00, 0x08, 0x08, 0x08})
        .Ref(itemsId)
        .I32(2)
        .I32(2);
}

Bytes& ItemsRecord(Bytes& b, std::int32_t id) {
    // The length 2 has to cover the size that ListRecord writes, since a list whose size exceeds
    // its items is refused. The elements 3 and 1 are what ReadsOtherValidLayouts expects back.
    return b.U8({0x0F}).I32(id).I32(2).U8({0x08}).I32(3).I32(1);
}

Bytes& StarTableRecord(Bytes& b, std::int32_t id, std::int32_t libraryId) {
    // Writes the class description only. The caller must add the two values right behind it, first
    // perLevel and then unlocked, and must have defined the library before, because a class of an
    // unknown library is refused.
    return b.U8({0x05})
        .I32(id)
        .Str("StarTable")
        .I32(2)
        .Str("perLevel")
        .Str("unlocked")
        .U8({0x03, 0x00})
        .Str(kListName)
        .U8({0x08})
        .I32(libraryId);
}

// Other writers order records differently; all of these are valid streams of the same record.
TEST(NrbfReader, ReadsOtherValidLayouts) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    std::vector<Case> cases;
    {
        // Everything the root refers to comes before it; the root is named by the header.
        Bytes b;
        // The root gets id 9 and is defined last. A reader that took the first object for the root
        // would end up with the items array.
        b.Header(9);
        ItemsRecord(b, 4);
        ListRecord(b, 3, 4);
        b.Library(5, kLibrary);
        StarTableRecord(b, 9, 5).Ref(3).I32(1).End();
        cases.push_back({"definitions first", b});
    }
    {
        // The list written in place of the member after a library record, its array defined at
        // the end.
        Bytes b;
        b.Header().Library(2, kLibrary);
        StarTableRecord(b, 1, 2);
        b.Library(6, "Extra, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
        // The list record stands where the value of perLevel belongs. Its three members end it, so
        // the 1 that follows is already the table's "unlocked".
        ListRecord(b, 3, 4).I32(1);
        ItemsRecord(b, 4).End();
        cases.push_back({"list in place", b});
    }
    {
        // A library between records, and the items as a general BinaryArray of Int32.
        Bytes b;
        b.Header().Library(2, kLibrary);
        StarTableRecord(b, 1, 2).Ref(3).I32(1);
        ListRecord(b, 3, 4);
        // After the id come the array kind, the rank 1, the length 2 and the element type, then
        // the elements. The list still declares its items as a primitive array, so both kinds of
        // array record have to be accepted for that member.
        b.Library(7, "Unused, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null")
            .U8({0x07})
            .I32(4)
            .U8({0x00})
            .I32(1)
            .I32(2)
            .U8({0x00, 0x08})
            .I32(3)
            .I32(1)
            .End();
        cases.push_back({"general array", b});
    }
    for (auto& c : cases) {
        // Each layout holds the items 3 and 1, so one expectation serves the whole table.
        auto list = StarList(c.bytes.out);
        ASSERT_TRUE(list) << c.what << ": " << list.error();
        EXPECT_EQ(list->items, (std::vector<std::int32_t>{3, 1})) << c.what;
    }
}

// The dictionary as other runtimes store it: its pairs always present (also when empty), the
// members in another order, pairs boxed in an object array and referenced, a member of another
// record class reusing its metadata.
TEST(NrbfReader, ReadsDictionariesOfOtherWriters) {
    // Writes the description without values. The caller adds four of them in this order: pairs,
    // HashSize, Version, Comparer. The object array needs no detail after the type bytes, so the
    // details start with the two Int32 codes and end with the comparer's class name.
    auto dictHead = [](Bytes& b, std::int32_t id) -> Bytes& {
        return b.U8({0x04})
            .I32(id)
            .Str(kDictName)
            .I32(4)
            .Str("KeyValuePairs")
            .Str("HashSize")
            .Str("Version")
            .Str("Comparer")
            .U8({0x05, 0x00, 0x00, 0x03})  // pairs as an object array
            .U8({0x08, 0x08})
            .Str(kComparerName);
    };
    // The first dictionary's pairs are boxed structs in an object array, one defined before the
    // array and one after it, optionally with a null between them.
    auto stream = [&](bool withNull) {
        Bytes b;
        b.Header().Library(2, kLibrary);
        // With both members declared as plain objects, the declaration says nothing about
        // dictionaries; the typed reader has to go by the object it finds.
        b.U8({0x05})
            .I32(1)
            .Str("ProgressMaps")
            .I32(2)
            .Str("best")
            .Str("last")
            .U8({0x02, 0x02})  // declared as plain objects
            .I32(2);
        // The value of "best": pairs in array 10, HashSize 12, Version 5 and comparer 20. The
        // array and the comparer are defined further down, so these references point forward.
        dictHead(b, 3).Ref(10).I32(12).I32(5).Ref(20);              // written in place
        // The value of "last". Names and types are taken from object 3, which therefore has to
        // come earlier, and only the id and the four values are written. Both dictionaries share
        // comparer 20.
        b.U8({0x01}).I32(4).I32(3).Ref(11).I32(12).I32(1).Ref(20);  // metadata of object 3
        // The first pair, key 8 and value 80. It carries the full description that the second pair
        // borrows.
        b.U8({0x04})
            .I32(30)
            .Str(kPairName)
            .I32(2)
            .Str("key")
            .Str("value")
            .U8({0x00, 0x00, 0x08, 0x08})
            .I32(8)
            .I32(80);
        // The length counts the null as well: 3 with it, 2 without. A wrong length would make the
        // reader take the following records for elements, or miss one.
        b.U8({0x10}).I32(10).I32(withNull ? 3 : 2).Ref(30);
        if (withNull) b.U8({0x0A});
        b.Ref(31);
        // The second pair, key 9 and value 90, described by object 30. The array has already
        // referred to it by its id 31.
        b.U8({0x01}).I32(31).I32(30).I32(9).I32(90);
        b.U8({0x10}).I32(11).I32(0);                     // an empty pairs array
        b.U8({0x04}).I32(20).Str(kComparerName).I32(0);  // the comparer, last
        return b.End().out;
    };

    auto maps = Maps(stream(false));
    ASSERT_TRUE(maps) << maps.error();
    // Entries follow the order of the array, not that of the definitions: object 30 gives 8 and
    // 80, then object 31 gives 9 and 90.
    EXPECT_EQ(maps->first.entries,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{8, 80}, {9, 90}}));
    EXPECT_EQ(maps->first.hashSize, 12);
    EXPECT_TRUE(maps->second.entries.empty());

    // A null pair is a valid stream but no dictionary.
    auto withNull = stream(true);
    auto root = Read(withNull);
    ASSERT_TRUE(root) << root.error();
    auto best = ReadInt32DictionaryMember(**root, "best");
    EXPECT_FALSE(best);
    EXPECT_NE(best.error().find("null"), std::string::npos) << best.error();
}

TEST(NrbfReader, ReadsStringsAsObjects) {
    // Members "a" and "c" are declared as strings and "b" as a plain object. "a" refers back to
    // string 5, "b" holds string 6 in place, and "c" refers to that one. The header names object
    // 2, so the leading string is not taken for the root.
    Bytes b;
    b.Header(2)
        .U8({0x06})
        .I32(5)
        .Str("first")  // a string defined on its own, before anything refers to it
        .U8({0x04})
        .I32(2)
        .Str("Words")
        .I32(3)
        .Str("a")
        .Str("b")
        .Str("c")
        .U8({0x01, 0x02, 0x01})
        .Ref(5)
        .U8({0x06})
        .I32(6)
        .Str("\xC3\xA9t\xC3\xA9")  // UTF-8
        .Ref(6)
        .End();
    auto root = Read(b.out);
    ASSERT_TRUE(root) << root.error();
    EXPECT_EQ(*std::get<StringPtr>(*(*root)->Find("a")), "first");
    EXPECT_EQ(*std::get<StringPtr>(*(*root)->Find("b")), "\xC3\xA9t\xC3\xA9");
    // Compares the pointers, not the texts: a reader that made a second copy of string 6 would
    // fail here.
    EXPECT_EQ(std::get<StringPtr>(*(*root)->Find("c")), std::get<StringPtr>(*(*root)->Find("b")));
}

// Object 1, of class A with one member "x" whose type bytes follow; its value comes next.
Bytes OneMember(std::initializer_list<int> type) {
    Bytes b;
    // The type bytes include any detail the type needs: {0x00, 0x08} for an Int32, {0x02} alone
    // for an object. Some cases append the first value bytes to the same list, or add a class name
    // behind it.
    b.U8({0x04}).I32(1).Str("A").I32(1).Str("x").U8(type);
    return b;
}

// A whole stream of object 1 with an Int32 "x", without its message end.
Bytes Minimal() {
    // The end is left to the caller, so that a case can leave it out or put another record before
    // it.
    return Bytes().Header().Add(OneMember({0x00, 0x08}).I32(7).out);
}

// A stream of object 1 with an object member "x"; its value comes next.
Bytes Holding() {
    return Bytes().Header().Add(OneMember({0x02}).out);
}

// "x" refers to object 2, the array that comes next.
Bytes HoldingArray() {
    // The reference is needed because an array record may not stand in place of a member's value;
    // that is a refused case of its own.
    return Holding().Ref(2);
}

// Each case asks for a refusal and also for a part of its message, so a stream that is refused for
// some other reason than the intended one fails the test too.
TEST(NrbfReader, RefusesDamagedStreams) {
    Bytes nested;
    nested.Header();
    // Each object stands in place as the only member of the one before, and the last holds a null.
    // Seventy levels pass the default maxDepth of 64, so the stream is refused for its depth
    // although it is otherwise complete.
    for (int i = 1; i <= 70; ++i) nested.U8({0x04}).I32(i).Str("N").I32(1).Str("n").U8({0x02});
    nested.U8({0x0A});
    // Object 1 refers to object 2, whose member "y" refers back to object 1. Both references find
    // their object; only following them shows the cycle.
    Bytes cycle = Holding().Ref(2);
    cycle.U8({0x04}).I32(2).Str("B").I32(1).Str("y").U8({0x02}).Ref(1);

    // Two groups of cases need a calculation. A string length has 7 bits per byte: FF FF FF FF 07
    // gives 28 + 3 bits, 0x7FFFFFFF, which is a possible length but longer than the stream, while
    // a sixth byte goes beyond 31 bits. A run of nulls claims 0x7FFFFFFF elements in five bytes,
    // so the bytes left cannot bound it; the limit maxValues, 262144 by default, has to.
    struct Case {
        const char* what;
        const char* because;  // a part of the expected message
        Bytes bytes;
    } cases[] = {
        {"empty", "ends too early", Bytes()},
        {"header only", "ends too early", Bytes().Header()},
        {"no header", "no header record", Bytes().Library(2, "L").End()},
        {"version 2.0", "version 2.0", Bytes().U8({0x00}).I32(1).I32(-1).I32(2).I32(0).End()},
        {"no message end", "ends too early", Minimal()},
        {"bytes after the end", "after the end", Minimal().End().U8({0x00})},
        {"string longer than the stream", "runs past the end",
         Bytes().Header().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0x07}).End()},
        {"string length of six groups", "beyond 31 bits",
         Bytes().Header().U8({0x06}).I32(1).U8({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}).End()},
        {"unknown record type", "record type 48", Bytes().Header().U8({0x30}).End()},
        {"method call record", "record type 21", Bytes().Header().U8({0x15}).End()},
        {"class without member types", "without member types",
         Bytes().Header().U8({0x03}).I32(1).Str("A").I32(0).I32(2).End()},
        {"reference at top level", "record type 9", Bytes().Header().Ref(1).End()},
        {"huge member count", "claims 2147483647 members",
         Bytes().Header().U8({0x04}).I32(1).Str("A").I32(0x7FFFFFFF).End()},
        {"negative member count", "claims -1 members",
         Bytes().Header().U8({0x04}).I32(1).Str("A").I32(-1).End()},
        {"unknown member type", "unknown member type 8",
         Bytes().Header().Add(OneMember({0x08}).out).End()},
        {"Char primitive", "primitive type 3",
         Bytes().Header().Add(OneMember({0x00, 0x03, 0x41}).out).End()},
        {"Decimal primitive", "primitive type 5",
         Bytes().Header().Add(OneMember({0x00, 0x05}).Str("1").out).End()},
        {"primitive code 4", "primitive type 4",
         Bytes().Header().Add(OneMember({0x00, 0x04}).out).End()},
        {"truncated member value", "ends too early",
         Bytes().Header().Add(OneMember({0x00, 0x08, 0x07}).out)},
        {"unknown library", "unknown library 2",
         Bytes().Header().U8({0x05}).I32(1).Str("A").I32(0).I32(2).End()},
        {"class type of unknown library", "unknown library 3",
         Bytes().Header().Add(OneMember({0x04}).Str("B").I32(3).U8({0x0A}).out).End()},
        {"library defined twice", "library 2 is defined twice",
         Bytes().Header().Library(2, "L").Library(2, "M").End()},
        {"unknown metadata", "unknown class of object 5",
         Bytes().Header().U8({0x01}).I32(1).I32(5).End()},
        {"object defined twice", "object 1 is defined twice",
         Minimal().Add(OneMember({0x00, 0x08}).I32(7).out).End()},
        {"object id 0", "id 0", Bytes().Header(0).U8({0x06}).I32(0).Str("s").End()},
        {"reference to object 0", "reference to object 0", Holding().Ref(0).End()},
        {"reference to a missing object", "object 5, which the stream lacks",
         Holding().Ref(5).End()},
        {"root missing", "object 9, which the stream lacks",
         Bytes().Header(9).U8({0x06}).I32(1).Str("s").End()},
        {"root is a string", "not a class object",
         Bytes().Header().U8({0x06}).I32(1).Str("s").End()},
        {"root refers to itself", "cycle", Holding().Ref(1).End()},
        {"two objects in a cycle", "cycle", cycle.End()},
        {"nesting too deep", "nested too deep", nested.End()},
        {"run of nulls in a member", "outside an array", Holding().U8({0x0D, 0x02}).End()},
        {"array in place of a member", "record type 15",
         Holding().U8({0x0F}).I32(2).I32(0).U8({0x08}).End()},
        {"typed primitive in a string member", "typed primitive",
         Bytes().Header().Add(OneMember({0x01}).U8({0x08, 0x08}).I32(1).out).End()},
        {"string in a class member", "a string in a",
         Bytes().Header().Add(OneMember({0x03}).Str("B").U8({0x06}).I32(2).Str("s").out).End()},
        {"string where an Int32 array belongs", "another kind",
         Bytes().Header().Add(OneMember({0x07, 0x08}).Ref(2).U8({0x06}).I32(2).Str("s").out).End()},
        {"huge primitive array", "runs past the end",
         HoldingArray().U8({0x0F}).I32(2).I32(0x7FFFFFFF).U8({0x08}).I32(1).End()},
        {"negative array length", "length -5", HoldingArray().U8({0x10}).I32(2).I32(-5).End()},
        {"huge array of nulls", "more values than",
         HoldingArray().U8({0x10}).I32(2).I32(0x7FFFFFFF).U8({0x0E}).I32(0x7FFFFFFF).End()},
        {"run of nulls past the array", "past the end of the array",
         HoldingArray().U8({0x10}).I32(2).I32(2).U8({0x0D, 0x05}).End()},
        {"run of no nulls", "run of 0 nulls",
         HoldingArray().U8({0x10}).I32(2).I32(2).U8({0x0E}).I32(0).End()},
        {"rank 2 array", "one-dimensional",
         HoldingArray()
             .U8({0x07})
             .I32(2)
             .U8({0x02})
             .I32(2)
             .I32(1)
             .I32(1)
             .U8({0x00, 0x08})
             .I32(1)
             .End()},
        {"array with offset", "one-dimensional",
         HoldingArray()
             .U8({0x07})
             .I32(2)
             .U8({0x03})
             .I32(1)
             .I32(1)
             .I32(5)
             .U8({0x00, 0x08})
             .I32(1)
             .End()},
    };
    for (auto& c : cases) {
        auto root = Read(c.bytes.out);
        EXPECT_FALSE(root) << c.what;
        EXPECT_NE(root.error().find(c.because), std::string::npos)
            << c.what << ": " << root.error();
    }
}

// Object trees are built by hand and sent through the writer, so the bytes are well formed and the
// refusal has to come from ReadRecord or the typed member readers.
TEST(NrbfReader, RefusesRecordsOfAnotherShape) {
    auto good = [] { return MakeInt32List({{1, 2}, 2, 2}); };
    // Class, library and "unlocked" are right, which leaves perLevel as the only possible cause of
    // a refusal.
    auto table = [](Value perLevel) {
        return ClassBuilder("StarTable", kLibrary)
            .Add("perLevel", Int32ListType(), std::move(perLevel))
            .Add("unlocked", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(1))
            .Build();
    };
    // The items are declared as a plain object, so an Int64 array or a null does not contradict
    // the declaration. With an Int32 array declared, Read would already refuse an object of
    // another kind.
    auto list = [](Value items, int size) {
        return ClassBuilder(kListName)
            .Add("_items", TypeRef::Object(), std::move(items))
            .Add("_size", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(size))
            .Add("_version", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(0))
            .Build();
    };
    // All elements are 1, since the cases differ only in the element type and the count.
    auto ints = [](PrimitiveType type, int n) {
        auto a = std::make_shared<ArrayObject>();
        a->element = TypeRef::Primitive(type);
        a->elements.assign(n, Primitive{type, 1});
        return a;
    };
    // Members are added in another order than a formatter stream has them, because the typed
    // reader is meant to find them by name. Pairs are declared as a plain object so that even a
    // number can be put there.
    auto dictionary = [](Value pairs, int hashSize) {
        ClassBuilder b{kDictName};
        b.Add("Version", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(0))
            .Add("Comparer", TypeRef::Object(), Null{})
            .Add("HashSize", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(hashSize));
        // Null pairs leave the member out altogether instead of storing a null. With a HashSize of
        // 3 this gives the case of buckets without pairs.
        if (!IsNull(pairs)) b.Add("KeyValuePairs", TypeRef::Object(), std::move(pairs));
        return b.Build();
    };
    // The array declares the right pair class whatever it is given, so nulls and objects of
    // another class get past the declaration and are left to the dictionary reader.
    auto pairs = [](std::vector<Value> elements) {
        auto a = std::make_shared<ArrayObject>();
        a->element = TypeRef::SystemClass(kPairName);
        a->elements = std::move(elements);
        return a;
    };
    auto pair = [](int key) {
        return ClassBuilder(kPairName)
            .Add("key", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(key))
            .Add("value", TypeRef::Primitive(PrimitiveType::Int32), Int32Value(0))
            .AsValueType()
            .Build();
    };
    // "last" is a valid empty dictionary, so Maps can only fail because of "best" or the class of
    // the root.
    auto maps = [](Value best) {
        return ClassBuilder("ProgressMaps", kLibrary)
            .Add("best", Int32DictionaryType(), std::move(best))
            .Add("last", Int32DictionaryType(), MakeInt32Dictionary({}))
            .Build();
    };
    std::string v4 = kListName;
    v4.replace(v4.find("2.0.0.0"), 7, "4.0.0.0");

    // The wrong part is often just one number. For "size beyond the items" the array has 2
    // elements and the size says 3; for "items missing for a size" there is no array, yet the size
    // says 1.
    struct Case {
        const char* what;
        ClassPtr root;
        bool stars;  // read as a star table, else as progress maps
    } cases[] = {
        {"another class", ClassBuilder("Other", kLibrary).Build(), true},
        {"another library",
         ClassBuilder("StarTable", "Other, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
             .Add("perLevel", Int32ListType(), good())
             .Build(),
         true},
        {"the other record", maps(MakeInt32Dictionary({})), true},
        {"missing list", ClassBuilder("StarTable", kLibrary).Build(), true},
        {"null list", table(Null{}), true},
        {"list of another version", table(ClassBuilder(v4).Build()), true},
        {"size beyond the items", table(list(ints(PrimitiveType::Int32, 2), 3)), true},
        {"negative size", table(list(ints(PrimitiveType::Int32, 2), -1)), true},
        {"items of Int64", table(list(ints(PrimitiveType::Int64, 2), 1)), true},
        {"items missing for a size", table(list(Null{}, 1)), true},
        {"table read as maps", table(good()), false},
        {"duplicate key", maps(dictionary(pairs({pair(1), pair(1)}), 3)), false},
        {"null pair", maps(dictionary(pairs({pair(1), Null{}}), 3)), false},
        {"pair of another class",
         maps(dictionary(pairs({ClassBuilder("Pair").AsValueType().Build()}), 3)), false},
        {"buckets without pairs", maps(dictionary(Null{}, 3)), false},
        {"negative buckets", maps(dictionary(pairs({}), -1)), false},
        {"pairs not an array", maps(dictionary(Int32Value(1), 3)), false},
    };
    for (auto& c : cases) {
        auto bytes = Written(c.root);
        ASSERT_TRUE(Read(bytes)) << c.what;  // a valid stream of the wrong shape
        if (c.stars) {
            // The exact wording is left open here, unlike in RefusesDamagedStreams; the error only
            // must not be empty.
            auto result = StarList(bytes);
            EXPECT_FALSE(result) << c.what;
            EXPECT_FALSE(result.error().empty()) << c.what;
        } else {
            auto result = Maps(bytes);
            EXPECT_FALSE(result) << c.what;
            EXPECT_FALSE(result.error().empty()) << c.what;
        }
    }
}

TEST(NrbfReader, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> streams[] = {
        Written(test::StarTable({{0, 3, 2}, 4, 3}, 1)),
        Written(test::ProgressMaps(Int32Dictionary::Added({{1, 12}, {3, 7}}),
                                   Int32Dictionary::Added({{2, 4}}))),
    };
    for (auto& stream : streams)
        for (std::size_t n = 0; n < stream.size(); ++n) {
            auto root = Read(std::span(stream.data(), n));
            EXPECT_FALSE(root) << n;
        }
}

// Random damage: the reader either reads the stream or says why not; whatever it reads the
// typed readers and the writer accept or refuse without crashing.
TEST(NrbfReader, SurvivesRandomDamage) {
    const std::vector<std::uint8_t> streams[] = {
        Written(test::StarTable({{0, 3, 2, 1}, 8, 4}, 2)),
        Written(test::ProgressMaps(Int32Dictionary::Added({{1, 12}, {3, 7}, {4, 1}}),
                                   Int32Dictionary::Added({{2, 4}}))),
        Written(test::ProgressMaps({}, {})),
    };
    // The fixed seed makes a failing round repeatable. The distributions may differ between
    // standard libraries, so the exact counts can differ too.
    std::mt19937 random(20240607);
    // Gives a number from 0 to n - 1. Zero is handled apart, because n - 1 would wrap round to the
    // largest size_t.
    auto below = [&](std::size_t n) {
        return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random) : 0;
    };
    // Aimed at counts, lengths and ids. The smallest Int32 is written as a subtraction because
    // 2147483648 does not fit an int.
    const std::int32_t extremes[] = {0, 1, -1, 0x7FFFFFFF, -0x7FFFFFFF - 1, 0x10000, -9};
    int read = 0, refused = 0;
    for (int round = 0; round < 20000; ++round) {
        // A fresh copy per round, so damage does not pile up over the rounds; the three streams
        // take turns.
        std::vector<std::uint8_t> bytes = streams[round % 3];
        int edits = 1 + static_cast<int>(below(3));
        // A round makes one to three edits. An earlier one can leave nothing, and then there is no
        // byte left to index.
        for (int e = 0; e < edits && !bytes.empty(); ++e) {
            std::size_t at = below(bytes.size());
            switch (below(6)) {
                case 0:
                    // Cuts the stream at the chosen position, which may be 0 and so empty it.
                    bytes.resize(at);
                    break;
                case 1:
                    // May draw the value that is already there, in which case the edit changes
                    // nothing.
                    bytes[at] = static_cast<std::uint8_t>(below(256));
                    break;
                case 2:
                    // Flips exactly one bit, so unlike the case above it always changes the byte.
                    bytes[at] ^= static_cast<std::uint8_t>(1u << below(8));
                    break;
                case 3: {
                    auto v = static_cast<std::uint32_t>(extremes[below(std::size(extremes))]);
                    // Writes the number low byte first, so -9 becomes F7 FF FF FF. The position
                    // need not be the start of a field, and near the end only the bytes that fit
                    // are written.
                    for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
                        bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
                    break;
                }
                case 4:
                    // Removes 1 to 16 bytes, or fewer where the stream ends sooner, so that
                    // everything behind them moves forward.
                    bytes.erase(bytes.begin() + at,
                                bytes.begin() + std::min(bytes.size(), at + 1 + below(16)));
                    break;
                default: {
                    std::size_t from = below(bytes.size());
                    std::size_t n = std::min(bytes.size() - from, 1 + below(24));
                    // Repeats 1 to 24 bytes at another place, which can duplicate ids or whole
                    // small records. The separate copy is required: a vector must not be given a
                    // range of its own elements to insert.
                    std::vector<std::uint8_t> copy(bytes.begin() + from, bytes.begin() + from + n);
                    bytes.insert(bytes.begin() + at, copy.begin(), copy.end());
                    break;
                }
            }
        }
        auto root = Read(bytes);
        if (!root) {
            ++refused;
            EXPECT_FALSE(root.error().empty());
            continue;
        }
        // The damaged tree goes through all typed readers, whichever stream it came from, so a
        // missing member is ordinary here. The results are dropped because success and refusal are
        // both acceptable; only a crash is not.
        ++read;
        (void)ReadInt32ListMember(**root, "perLevel");
        (void)ReadInt32DictionaryMember(**root, "best");
        (void)ReadInt32DictionaryMember(**root, "last");
        (void)Write(*root);
    }
    // Most damage is caught, and some edits (a changed value) still leave a valid stream.
    EXPECT_GT(refused, 0);
    // If this stayed at 0, the typed readers and Write would not have been reached in the loop at
    // all.
    EXPECT_GT(read, 0);
    std::printf("random damage: %d streams read, %d refused\n", read, refused);
}

}  // namespace
}  // namespace bm::nrbf
