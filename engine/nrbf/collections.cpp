/*
 * Converts between plain structs of 32-bit ints and the object graphs that stand for the standard
 * list and dictionary. The Make functions build a class object member by member, filling in the
 * array length or bucket count the standard collection would have. The Read functions go the other
 * way: they check the class name first, then each member they use, and return an Error at the
 * first mismatch. Both directions share the member names and class names defined here, so a
 * changed name affects writing and reading alike.
 */
#include "engine/nrbf/collections.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace bm::nrbf {
namespace {

// A macro rather than a constant, so that the class names below can be joined from adjacent string
// literals at compile time.
#define BM_NRBF_INT32                                             \
    "[System.Int32, mscorlib, Version=2.0.0.0, Culture=neutral, " \
    "PublicKeyToken=b77a5c561934e089]"

// The list's members carry an underscore and the dictionary's do not, so "_version" and "Version"
// are two different names.
constexpr std::string_view kItems = "_items", kSize = "_size", kVersion = "_version";
constexpr std::string_view kDictVersion = "Version", kComparer = "Comparer", kHashSize = "HashSize",
                           kPairs = "KeyValuePairs";

// The standard dictionary's table sizes: the first listed prime not below the wanted size, and
// beyond the list the next odd prime p with p - 1 not a multiple of 101.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
// The largest table that doubling may reach; DictionaryBucketCount stops here once when twice the
// size would pass it.
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;

// Trial division by odd numbers up to the square root. GetPrime calls it only with odd numbers
// beyond the end of kPrimes, so values below 2 don't arise.
bool IsPrime(std::int64_t n) {
    if (n % 2 == 0) return n == 2;
    for (std::int64_t d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}

// GetPrime(0) gives 3 and GetPrime(14) gives 17. Past the list, min | 1 makes the start odd and
// the step of 2 keeps it so. If the search reaches the 32-bit limit, min itself comes back.
std::int64_t GetPrime(std::int64_t min) {
    for (std::int32_t p : kPrimes)
        if (p >= min) return p;
    for (std::int64_t i = min | 1; i < 0x7FFFFFFF; i += 2)
        if (IsPrime(i) && (i - 1) % 101 != 0) return i;
    return min;
}

// A standard type name with every mscorlib version left out: runtimes of either framework
// (2.0.0.0 and 4.0.0.0 occur in saved files) write the same shapes under their own version.
std::string WithoutMscorlibVersion(std::string_view name) {
    // Hides the member name kVersion of the enclosing namespace within this function.
    constexpr std::string_view kVersion = "mscorlib, Version=";
    std::string out;
    out.reserve(name.size());
    while (!name.empty()) {
        size_t at = name.find(kVersion);
        if (at == std::string_view::npos) break;
        out.append(name.substr(0, at + kVersion.size()));
        name.remove_prefix(at + kVersion.size());
        size_t end = name.find_first_not_of("0123456789.");
        name.remove_prefix(end == std::string_view::npos ? name.size() : end);
    }
    out.append(name);
    return out;
}

// Gives the class object behind value if it has the wanted name, else null with the reason in
// error. The pointer refers into value's object, so it is good only while that object lives.
const ClassObject* ClassNamed(const Value& value, std::string_view name, std::string& error) {
    auto* object = AsClass(value);
    if (!object) {
        error = IsNull(value) ? "null where a " + std::string(name) + " was expected"
                              : "not a class object where a " + std::string(name) + " was expected";
        return nullptr;
    }
    // The exact comparison comes first, so the stripped copies are built only when the names
    // differ. An object that names a library is refused even when its class name matches, as the
    // standard classes are stored here without one.
    if ((object->name() != name &&
         WithoutMscorlibVersion(object->name()) != WithoutMscorlibVersion(name)) ||
        !object->library().empty()) {
        error = "a " + object->name() + " where a " + std::string(name) + " was expected";
        return nullptr;
    }
    return object;
}

// The standard default comparer is one shared object, so every dictionary of a stream refers
// to the same record.
const ClassPtr& Comparer() {
    // Built at the first call and kept, so that callers get the same pointer each time; a new
    // object per dictionary would lose that identity.
    static const ClassPtr comparer = ClassBuilder(std::string(kInt32ComparerClass)).Build();
    return comparer;
}

// One description shared by all pairs. Its order, key then value, must match the order in which
// MakeInt32Dictionary fills a pair's values.
const std::shared_ptr<const ClassInfo>& PairInfo() {
    static const auto info = std::make_shared<const ClassInfo>(
        ClassInfo{std::string(kInt32PairClass),
                  {},
                  {{"key", TypeRef::Primitive(PrimitiveType::Int32)},
                   {"value", TypeRef::Primitive(PrimitiveType::Int32)}}});
    return info;
}

}  // namespace

const std::string_view kInt32ListClass = "System.Collections.Generic.List`1[" BM_NRBF_INT32 "]";
const std::string_view kInt32DictionaryClass =
    "System.Collections.Generic.Dictionary`2[" BM_NRBF_INT32 "," BM_NRBF_INT32 "]";
const std::string_view kInt32ComparerClass =
    "System.Collections.Generic.GenericEqualityComparer`1[" BM_NRBF_INT32 "]";
const std::string_view kInt32PairClass =
    "System.Collections.Generic.KeyValuePair`2[" BM_NRBF_INT32 "," BM_NRBF_INT32 "]";

Int32List Int32List::Added(std::vector<std::int32_t> items) {
    Int32List list;
    // A new list starts with no storage, takes 4 at the first addition and doubles when full.
    std::int64_t capacity = items.empty() ? 0 : 4;
    while (capacity < static_cast<std::int64_t>(items.size())) capacity *= 2;
    // Five items take the capacity from 4 to 8. The doubling runs in 64 bits and is cut to the
    // 32-bit maximum only here.
    list.capacity = static_cast<std::int32_t>(std::min<std::int64_t>(capacity, 0x7FFFFFFF));
    // Each addition counts as one change, so the version equals the item count. It is read before
    // the move below empties items.
    list.version = static_cast<std::int32_t>(items.size());
    list.items = std::move(items);
    return list;
}

// For 20 entries the size goes 3, 7, 17, 37: each step takes the first listed prime not below
// twice the last. Three entries still fit in 3, and a fourth makes it 7.
std::int32_t DictionaryBucketCount(std::size_t count) {
    if (count == 0) return 0;
    // The first addition makes the smallest table; a full table grows to a prime of at least
    // twice its size.
    std::int64_t size = GetPrime(0);
    while (size < static_cast<std::int64_t>(count)) {
        if (2 * size > kMaxPrimeArrayLength && kMaxPrimeArrayLength > size)
            size = kMaxPrimeArrayLength;
        else
            size = GetPrime(2 * size);
    }
    return static_cast<std::int32_t>(size);
}

Int32Dictionary Int32Dictionary::Added(std::vector<std::pair<std::int32_t, std::int32_t>> entries) {
    Int32Dictionary d;
    // Version and bucket count both depend on entries.size(), so they are set before the vector is
    // moved away.
    d.version = static_cast<std::int32_t>(entries.size());
    d.hashSize = DictionaryBucketCount(entries.size());
    d.entries = std::move(entries);
    return d;
}

TypeRef Int32ListType() {
    return TypeRef::SystemClass(std::string(kInt32ListClass));
}
TypeRef Int32DictionaryType() {
    return TypeRef::SystemClass(std::string(kInt32DictionaryClass));
}

Value MakeInt32List(const Int32List& list) {
    auto items = std::make_shared<ArrayObject>();
    items->element = TypeRef::Primitive(PrimitiveType::Int32);
    // A negative capacity counts as 0 before the cast to an unsigned type, where it would turn
    // into a huge length.
    std::size_t capacity =
        std::max(list.items.size(), static_cast<std::size_t>(std::max(list.capacity, 0)));
    items->elements.reserve(capacity);
    for (std::int32_t item : list.items) items->elements.push_back(Int32Value(item));
    // Unused slots hold zeros, as in a real int array. Three items with capacity 4 give four
    // elements and a "_size" of 3.
    items->elements.resize(capacity, Int32Value(0));
    return ClassBuilder(std::string(kInt32ListClass))
        .Add(std::string(kItems), TypeRef::PrimitiveArray(PrimitiveType::Int32), items)
        .Add(std::string(kSize), TypeRef::Primitive(PrimitiveType::Int32),
             Int32Value(static_cast<std::int32_t>(list.items.size())))
        .Add(std::string(kVersion), TypeRef::Primitive(PrimitiveType::Int32),
             Int32Value(list.version))
        .Build();
}

Value MakeInt32Dictionary(const Int32Dictionary& dictionary) {
    // A bucket count that is already set is kept as it is, so a dictionary that was read in keeps
    // its own. Only 0 or less is worked out anew from the entries, and that gives 0 again when
    // there are none.
    std::int32_t hashSize = dictionary.hashSize > 0
                                ? dictionary.hashSize
                                : DictionaryBucketCount(dictionary.entries.size());
    ClassBuilder builder{std::string(kInt32DictionaryClass)};
    builder.Add(std::string(kDictVersion), TypeRef::Primitive(PrimitiveType::Int32),
                Int32Value(dictionary.version));
    builder.Add(std::string(kComparer), TypeRef::SystemClass(std::string(kInt32ComparerClass)),
                Comparer());
    builder.Add(std::string(kHashSize), TypeRef::Primitive(PrimitiveType::Int32),
                Int32Value(hashSize));
    // The test is on buckets, not entries: an empty dictionary that still has buckets gets a
    // "KeyValuePairs" array of length 0.
    if (hashSize > 0) {
        auto pairs = std::make_shared<ArrayObject>();
        pairs->element = TypeRef::SystemClass(std::string(kInt32PairClass));
        pairs->elements.reserve(dictionary.entries.size());
        for (auto [key, value] : dictionary.entries) {
            auto pair = std::make_shared<ClassObject>();
            pair->info = PairInfo();
            pair->values = {Int32Value(key), Int32Value(value)};
            // KeyValuePair is a struct in the standard library, so the pair is marked as a value
            // and not as a separately shared object.
            pair->valueType = true;
            pairs->elements.push_back(std::move(pair));
        }
        builder.Add(std::string(kPairs), TypeRef::SystemClass(std::string(kInt32PairClass) + "[]"),
                    pairs);
    }
    return builder.Build();
}

// Takes the counted items out of a list object. Capacity comes from the length of "_items", so
// MakeInt32List gives an array of the same length again.
Result<Int32List> ReadInt32List(const Value& value) {
    std::string error;
    const ClassObject* object = ClassNamed(value, kInt32ListClass, error);
    if (!object) return Error{error};
    auto size = ReadInt32Member(*object, kSize);
    if (!size) return Error{size.error()};
    auto version = ReadInt32Member(*object, kVersion);
    if (!version) return Error{version.error()};
    const Value* items = object->Find(kItems);
    if (!items) return Error{"the list lacks the member _items"};

    Int32List list;
    list.version = *version;
    // This must come before the casts to size_t below, which need a size of 0 or more.
    if (*size < 0) return Error{"a list of size " + std::to_string(*size)};
    // A null array is accepted for an empty list only; the result then has capacity 0 but keeps
    // its version.
    if (IsNull(*items)) {
        if (*size != 0) return Error{"a list of size " + std::to_string(*size) + " without items"};
        return list;
    }
    const ArrayObject* array = AsArray(*items);
    if (!array || array->element.kind != BinaryType::Primitive ||
        array->element.primitive != PrimitiveType::Int32)
        return Error{"the list's _items is not an array of 32-bit ints"};
    if (static_cast<std::size_t>(*size) > array->elements.size())
        return Error{"a list of size " + std::to_string(*size) + " holds only " +
                     std::to_string(array->elements.size()) + " items"};
    list.capacity = static_cast<std::int32_t>(array->elements.size());
    list.items.reserve(static_cast<std::size_t>(*size));
    // Slots from "_size" on are neither checked nor copied, though they count towards the
    // capacity.
    for (std::size_t i = 0; i < static_cast<std::size_t>(*size); ++i) {
        auto item = AsInt32(array->elements[i]);
        if (!item) return Error{"the list's _items holds a value that is not a 32-bit int"};
        list.items.push_back(*item);
    }
    return list;
}

// Takes the entries out in stored order, together with version and bucket count. Keys must be
// unique, and an entry that isn't a pair of 32-bit ints fails the whole read.
Result<Int32Dictionary> ReadInt32Dictionary(const Value& value) {
    std::string error;
    const ClassObject* object = ClassNamed(value, kInt32DictionaryClass, error);
    if (!object) return Error{error};
    auto version = ReadInt32Member(*object, kDictVersion);
    if (!version) return Error{version.error()};
    auto hashSize = ReadInt32Member(*object, kHashSize);
    if (!hashSize) return Error{hashSize.error()};
    if (*hashSize < 0) return Error{"a dictionary with " + std::to_string(*hashSize) + " buckets"};
    const Value* comparer = object->Find(kComparer);
    if (!comparer) return Error{"the dictionary lacks the member Comparer"};
    // A null comparer or an object of any class passes. It isn't kept in the result, so
    // MakeInt32Dictionary writes the default comparer.
    if (!IsNull(*comparer) && !AsClass(*comparer))
        return Error{"the dictionary's Comparer is not an object"};

    Int32Dictionary dictionary;
    dictionary.version = *version;
    dictionary.hashSize = *hashSize;
    const Value* pairs = object->Find(kPairs);
    // The standard dictionary leaves the pairs out only when it has no buckets.
    if (!pairs) {
        if (*hashSize != 0) return Error{"a dictionary with buckets but no KeyValuePairs"};
        return dictionary;
    }
    const ArrayObject* array = AsArray(*pairs);
    if (!array) return Error{"the dictionary's KeyValuePairs is not an array"};
    std::unordered_set<std::int32_t> keys;
    dictionary.entries.reserve(array->elements.size());
    for (auto& element : array->elements) {
        // The name check runs for every element, so a null slot or a pair of other types ends the
        // read with its own message.
        const ClassObject* pair = ClassNamed(element, kInt32PairClass, error);
        if (!pair) return Error{error};
        auto key = ReadInt32Member(*pair, "key");
        if (!key) return Error{key.error()};
        auto v = ReadInt32Member(*pair, "value");
        if (!v) return Error{v.error()};
        // insert reports false in second when the key was there already, which no real dictionary
        // can contain.
        if (!keys.insert(*key).second)
            return Error{"the dictionary holds the key " + std::to_string(*key) + " twice"};
        dictionary.entries.emplace_back(*key, *v);
    }
    return dictionary;
}

#undef BM_NRBF_INT32

}  // namespace bm::nrbf
