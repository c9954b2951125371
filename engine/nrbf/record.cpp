/*
 * Reads a stream whose root must be one expected class, and converts single members of such an
 * object. ReadRecord runs Read, then compares the names; the member functions look a value up and
 * pass it to its converter.
 */
#include "engine/nrbf/record.h"

#include <string>

namespace bm::nrbf {
namespace {

// A converter's error gets the place in front, as in "StarTable.perLevel: ", so nested failures
// can be located.
template <class T, class Read>
Result<T> ReadMember(const ClassObject& object, std::string_view member, Read read) {
    const Value* v = object.Find(member);
    if (!v) return Error{object.name() + " lacks the member " + std::string(member)};
    auto result = read(*v);
    if (!result) return Error{object.name() + "." + std::string(member) + ": " + result.error()};
    return result;
}

}  // namespace

Result<ClassPtr> ReadRecord(std::span<const std::uint8_t> bytes, std::string_view className,
                            std::string_view library, const ReadLimits& limits) {
    auto root = Read(bytes, limits);
    if (!root) return root;
    // Both names must match exactly; another version in the library text is enough for a refusal.
    if ((*root)->name() != className || (*root)->library() != library)
        return Error{"the stream holds a " + (*root)->name() + " of \"" + (*root)->library() +
                     "\", not a " + std::string(className)};
    return root;
}

Result<Int32List> ReadInt32ListMember(const ClassObject& object, std::string_view member) {
    return ReadMember<Int32List>(object, member, ReadInt32List);
}

Result<Int32Dictionary> ReadInt32DictionaryMember(const ClassObject& object,
                                                  std::string_view member) {
    return ReadMember<Int32Dictionary>(object, member, ReadInt32Dictionary);
}

}  // namespace bm::nrbf
