/*
 * Turns the bytes of an MS-NRBF stream into linked objects in two passes. The first reads the
 * records in order and files each object under its id, keeping references as bare ids because a
 * target may come later in the stream. The second starts at the header's root id, replaces ids
 * with shared pointers and checks each target against the declared type. Both passes stop at the
 * first failure, whose message is kept in error_ and returned by Run. Limits on depth, values and
 * remaining bytes are checked before memory is reserved for a count taken from the stream.
 */
#include "engine/nrbf/reader.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/nrbf/record_types.h"

namespace bm::nrbf {
namespace {

// What a member or element holds before references are resolved: objects, arrays and strings
// are all kept in the id table and reached through their id.
struct Ref {
    std::int32_t id;
};
using RawValue = std::variant<Null, Primitive, Ref>;

// A class object as the first pass leaves it. The values run parallel to info->members, and
// Resolve uses one index for both.
struct RawClass {
    std::shared_ptr<const ClassInfo> info;
    std::vector<RawValue> values;
    bool valueType;
};
// An array as the first pass leaves it, with runs of nulls already expanded to one entry per
// element.
struct RawArray {
    TypeRef element;
    std::vector<RawValue> elements;
};
using RawObject = std::variant<RawClass, RawArray, StringPtr>;

const char* KindName(BinaryType kind) {
    switch (kind) {
        case BinaryType::Primitive:
            return "primitive";
        case BinaryType::String:
            return "string";
        case BinaryType::Object:
            return "object";
        case BinaryType::SystemClass:
            return "system class";
        case BinaryType::Class:
            return "class";
        case BinaryType::ObjectArray:
            return "object array";
        case BinaryType::StringArray:
            return "string array";
        case BinaryType::PrimitiveArray:
            return "primitive array";
    }
    return "?";
}

// Holds the state of a single read: the position, the remaining budget and the id tables are all
// used up or filled along the way, so an instance serves one Run.
class StreamReader {
public:
    StreamReader(std::span<const std::uint8_t> bytes, const ReadLimits& limits)
        : bytes_(bytes), budget_(limits.maxValues), maxDepth_(limits.maxDepth) {}

    // The order matters: Resolve needs the complete id table, since the root may refer to objects
    // defined anywhere before the end record.
    Result<ClassPtr> Run() {
        if (!ReadStream()) return Error{error_};
        auto root = Resolve(rootId_, 0);
        if (!root) return Error{error_};
        // The root id may just as well name a string or an array, which resolves without error but
        // is not what the caller is promised.
        auto* c = std::get_if<ClassPtr>(&*root);
        if (!c) return Error{"the root object is not a class object"};
        return *c;
    }

private:
    bool ReadStream() {
        std::uint8_t type = 0;
        // headerId is read only to move past its four bytes; nothing later depends on it.
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!Byte(type)) return false;
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
            return Fail("not a binary object stream (no header record)", 0);
        if (!Int32(rootId_) || !Int32(headerId) || !Int32(major) || !Int32(minor)) return false;
        if (major != 1 || minor != 0)
            return Fail(
                "unsupported stream version " + std::to_string(major) + "." + std::to_string(minor),
                1);
        for (;;) {
            // Taken before the type byte is read, so errors about this record point at its first
            // byte.
            std::size_t at = pos_;
            if (!Byte(type)) return false;
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd:
                    // The end record must be the last byte of the input; anything after it makes
                    // the whole read fail.
                    if (pos_ != bytes_.size())
                        return Fail(std::to_string(bytes_.size() - pos_) +
                                        " bytes after the end of the stream",
                                    pos_);
                    return true;
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    break;
                default: {
                    std::int32_t id = 0;
                    // The id is not needed here, because ReadObject has already filed the object
                    // under it.
                    if (!ReadObject(type, at, 0, id)) return false;
                    break;
                }
            }
        }
    }

    bool ReadLibrary() {
        // The record's type byte has already been consumed, so the record starts one byte back.
        std::size_t at = pos_ - 1;
        std::int32_t id = 0;
        std::string name;
        if (!Int32(id) || !String(name)) return false;
        // emplace leaves an existing entry alone and reports false, so a repeated id is an error
        // and not a silent replacement.
        if (!libraries_.emplace(id, std::move(name)).second)
            return Fail("library " + std::to_string(id) + " is defined twice", at);
        return true;
    }

    // A class, array or string record whose type byte has been read; its id comes back.
    bool ReadObject(std::uint8_t type, std::size_t at, int depth, std::int32_t& id) {
        // Charges one unit for the object itself. ReadClass and ReadArray charge for their
        // contents separately.
        if (!Spend(1, at)) return false;
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(static_cast<RecordType>(type), at, depth, id);
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
                // Without the declared types the values cannot be read: a primitive member carries
                // no type byte of its own, so its width would be unknown.
                return Fail("class record without member types is not supported", at);
            case RecordType::BinaryObjectString: {
                std::string text;
                if (!Int32(id) || !String(text)) return false;
                return Define(id, std::make_shared<const std::string>(std::move(text)), at);
            }
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
            case RecordType::BinaryArray:
                if (depth > 0) return Fail("an array written in place of a member", at);
                return ReadArray(static_cast<RecordType>(type), at, id);
            default:
                return Fail("unexpected record type " + std::to_string(type), at);
        }
    }

    bool ReadClass(RecordType type, std::size_t at, int depth, std::int32_t& id) {
        // A top-level class has depth 0 and a class written inline in one of its members depth 1.
        // This bounds the mutual recursion of ReadClass, ReadValue and ReadObject; a depth equal
        // to the limit still passes.
        if (depth > maxDepth_) return Fail("objects nested too deep", at);
        std::shared_ptr<const ClassInfo> info;
        if (type == RecordType::ClassWithId) {
            std::int32_t metadataId = 0;
            if (!Int32(id) || !Int32(metadataId)) return false;
            // This record has no names or types. It borrows them from the earlier object that
            // carried the definition, whose id is the key, so the definition must come first in
            // the stream.
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end())
                return Fail("class record refers to the unknown class of object " +
                                std::to_string(metadataId),
                            at);
            info = it->second;
        } else {
            auto fresh = std::make_shared<ClassInfo>();
            std::int32_t count = 0;
            if (!Int32(id) || !String(fresh->name) || !Int32(count)) return false;
            // Each member takes at least a name byte and a type byte.
            if (count < 0 || static_cast<std::size_t>(count) > Left() / 2)
                return Fail(
                    "class " + fresh->name + " claims " + std::to_string(count) + " members", at);
            // Pays for the member descriptions before they are allocated; the values are charged
            // again below. A new class with 3 members thus costs 1 + 3 + 3 = 7 units, and a
            // further object that reuses its description 1 + 3 = 4, not counting objects written
            // inside them.
            if (!Spend(static_cast<std::size_t>(count), at)) return false;
            fresh->members.resize(static_cast<std::size_t>(count));
            for (auto& m : fresh->members)
                if (!String(m.name)) return false;
            // The stream stores the names of all members, then all their kinds, then the extra
            // type details. The three loops follow that layout and cannot be merged.
            for (auto& m : fresh->members) {
                std::uint8_t kind = 0;
                if (!Byte(kind)) return false;
                // PrimitiveArray is the highest kind, so this check keeps the cast below within
                // the declared enumerators.
                if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                    return Fail("unknown member type " + std::to_string(kind), pos_ - 1);
                m.type.kind = static_cast<BinaryType>(kind);
            }
            for (auto& m : fresh->members)
                if (!ReadTypeInfo(m.type)) return false;
            // A system class has no library id in its record; its library stays empty, which the
            // model takes as the system library.
            if (type == RecordType::ClassWithMembersAndTypes) {
                std::int32_t libraryId = 0;
                if (!Int32(libraryId)) return false;
                auto lib = libraries_.find(libraryId);
                if (lib == libraries_.end())
                    return Fail("class " + fresh->name + " names the unknown library " +
                                    std::to_string(libraryId),
                                at);
                fresh->library = lib->second;
            }
            info = std::move(fresh);
            // Registered before the values are read, so that an object of the same class nested
            // inside this one can already refer to the description.
            if (!metadata_.emplace(id, info).second)
                return Fail("object " + std::to_string(id) + " is defined twice", at);
        }
        // A negative id marks a struct: object -3 gets valueType true, object 3 false.
        RawClass raw{info, {}, id < 0};
        // A short record that reuses a description can ask for many values, so they are paid for
        // before the reserve.
        if (!Spend(info->members.size(), at)) return false;
        raw.values.reserve(info->members.size());
        for (auto& m : info->members) {
            RawValue v;
            std::int64_t run = 0;
            // With inArray false a run of nulls is refused, so each call yields exactly one value
            // and run needs no check here.
            if (!ReadValue(m.type, depth, false, v, run)) return false;
            raw.values.push_back(std::move(v));
        }
        // Filed only once the members are complete, so objects written inline enter the table
        // before the one that contains them. A member that refers back to this id is no problem
        // yet, as it is stored as a bare id.
        return Define(id, std::move(raw), at);
    }

    bool ReadTypeInfo(TypeRef& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                std::uint8_t code = 0;
                if (!Byte(code)) return false;
                type.primitive = static_cast<PrimitiveType>(code);
                // Rejecting width 0 here means that later code can read, and divide by, the width
                // of any declared primitive type.
                if (PrimitiveWidth(type.primitive) == 0)
                    return Fail("unsupported primitive type " + std::to_string(code), pos_ - 1);
                return true;
            }
            case BinaryType::SystemClass:
                return String(type.className);
            case BinaryType::Class: {
                std::size_t at = pos_;
                std::int32_t libraryId = 0;
                if (!String(type.className) || !Int32(libraryId)) return false;
                auto lib = libraries_.find(libraryId);
                if (lib == libraries_.end())
                    return Fail("type " + type.className + " names the unknown library " +
                                    std::to_string(libraryId),
                                at);
                type.library = lib->second;
                return true;
            }
            default:
                return true;
        }
    }

    // One member or element value of the declared type. In arrays a run of nulls may stand for
    // several elements: run is then their count.
    bool ReadValue(const TypeRef& type, int depth, bool inArray, RawValue& out, std::int64_t& run) {
        run = 1;
        // A declared primitive is stored as bare bytes without a record type, so it must be
        // handled before the loop reads one.
        if (type.kind == BinaryType::Primitive) {
            Primitive p{type.primitive, 0};
            if (!Bits(p)) return false;
            out = p;
            return true;
        }
        for (;;) {
            std::size_t at = pos_;
            std::uint8_t code = 0;
            if (!Byte(code)) return false;
            auto record = static_cast<RecordType>(code);
            switch (record) {
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    // A library record may stand in front of the value that needs it. It is
                    // stored, and the loop goes on to the record holding the actual value.
                    continue;
                case RecordType::ObjectNull:
                    out = Null{};
                    return true;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // In a class a run would cover several members at once, while ReadClass
                    // expects one value for each call.
                    if (!inArray) return Fail("a run of nulls outside an array", at);
                    if (record == RecordType::ObjectNullMultiple256) {
                        std::uint8_t n = 0;
                        if (!Byte(n)) return false;
                        run = n;
                    } else {
                        std::int32_t n = 0;
                        if (!Int32(n)) return false;
                        run = n;
                    }
                    // The long form holds a signed count, so zero and negative runs are both
                    // possible. A run of 0 would add no element, and a negative one would become a
                    // huge size when the array is filled.
                    if (run < 1) return Fail("a run of " + std::to_string(run) + " nulls", at);
                    out = Null{};
                    return true;
                }
                case RecordType::MemberReference: {
                    std::int32_t id = 0;
                    if (!Int32(id)) return false;
                    if (id == 0) return Fail("a reference to object 0", at);
                    // The target may not have been read yet; Resolve reports it if it never
                    // appears, and Lower checks that its kind fits.
                    out = Ref{id};
                    return true;
                }
                case RecordType::MemberPrimitiveTyped: {
                    // Other kinds already say what they hold. A member declared as Object does
                    // not, so its primitive brings its own type code.
                    if (type.kind != BinaryType::Object)
                        return Fail(std::string("a typed primitive in a ") + KindName(type.kind) +
                                        " member",
                                    at);
                    std::uint8_t t = 0;
                    if (!Byte(t)) return false;
                    Primitive p{static_cast<PrimitiveType>(t), 0};
                    if (PrimitiveWidth(p.type) == 0)
                        return Fail("unsupported primitive type " + std::to_string(t), at + 1);
                    if (!Bits(p)) return false;
                    out = p;
                    return true;
                }
                case RecordType::BinaryObjectString:
                    // Values written inline have their kind checked here, before they are read.
                    // Values reached by reference are checked in the second pass, when the target
                    // is known.
                    if (type.kind != BinaryType::String && type.kind != BinaryType::Object)
                        return Fail(std::string("a string in a ") + KindName(type.kind) + " member",
                                    at);
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                    if (type.kind != BinaryType::Object && type.kind != BinaryType::SystemClass &&
                        type.kind != BinaryType::Class)
                        return Fail(
                            std::string("a class object in a ") + KindName(type.kind) + " member",
                            at);
                    break;
                default:
                    return Fail(
                        "unexpected record type " + std::to_string(code) + " for a member value",
                        at);
            }
            std::int32_t id = 0;
            // An inline object goes into the id table like a top-level one, and the member keeps
            // just a reference. Other members can then share it through the same id.
            if (!ReadObject(code, at, depth + 1, id)) return false;
            out = Ref{id};
            return true;
        }
    }

    bool ReadArray(RecordType type, std::size_t at, std::int32_t& id) {
        std::int32_t length = 0;
        RawArray raw;
        if (!Int32(id)) return false;
        switch (type) {
            case RecordType::ArraySinglePrimitive: {
                std::uint8_t code = 0;
                if (!Int32(length) || !Byte(code)) return false;
                raw.element = TypeRef::Primitive(static_cast<PrimitiveType>(code));
                if (PrimitiveWidth(raw.element.primitive) == 0)
                    return Fail("unsupported primitive type " + std::to_string(code), pos_ - 1);
                break;
            }
            case RecordType::ArraySingleObject:
                raw.element = TypeRef::Object();
                if (!Int32(length)) return false;
                break;
            case RecordType::ArraySingleString:
                raw.element = TypeRef::String();
                if (!Int32(length)) return false;
                break;
            default: {
                std::uint8_t shape = 0, kind = 0;
                std::int32_t rank = 0;
                if (!Byte(shape) || !Int32(rank)) return false;
                // These two shapes have the same layout here: rank, length, element type, with no
                // lower bounds in between.
                if (shape != static_cast<std::uint8_t>(BinaryArrayType::Single) &&
                    shape != static_cast<std::uint8_t>(BinaryArrayType::Jagged))
                    return Fail("only one-dimensional arrays from index 0 are supported", at);
                if (rank != 1) return Fail("array of rank " + std::to_string(rank), at);
                if (!Int32(length) || !Byte(kind)) return false;
                if (kind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
                    return Fail("unknown element type " + std::to_string(kind), pos_ - 1);
                raw.element.kind = static_cast<BinaryType>(kind);
                if (!ReadTypeInfo(raw.element)) return false;
                break;
            }
        }
        if (length < 0) return Fail("array of length " + std::to_string(length), at);
        auto count = static_cast<std::size_t>(length);
        // Dividing the bytes left avoids an overflow that multiplying the count could cause. With
        // 22 bytes left, an Int32 array may have 22 / 4 = 5 elements. The width is not zero, as
        // each path that sets a primitive element type has checked it.
        if (raw.element.kind == BinaryType::Primitive &&
            count > Left() / static_cast<std::size_t>(PrimitiveWidth(raw.element.primitive)))
            return Fail("array of " + std::to_string(length) + " items runs past the end", at);
        // For other elements the bytes left give no bound, since a five-byte null record can stand
        // for millions of elements. The budget limits the count before the reserve.
        if (!Spend(count, at)) return false;
        raw.elements.reserve(count);
        while (raw.elements.size() < count) {
            RawValue v;
            std::int64_t run = 0;
            std::size_t elementAt = pos_;
            if (!ReadValue(raw.element, 0, true, v, run)) return false;
            // A run must fit in what is still open: with 5 elements and 3 already filled, a run of
            // 2 completes the array and a run of 3 fails. So the loop ends at exactly count.
            if (run > static_cast<std::int64_t>(count - raw.elements.size()))
                return Fail("a run of nulls past the end of the array", elementAt);
            raw.elements.insert(raw.elements.end(), static_cast<std::size_t>(run), v);
        }
        return Define(id, std::move(raw), at);
    }

    // Classes, arrays and strings share one id space, whether top-level or inline. Id 0 is refused
    // here, as it is for references.
    bool Define(std::int32_t id, RawObject object, std::size_t at) {
        if (id == 0) return Fail("an object with id 0", at);
        if (!objects_.emplace(id, std::move(object)).second)
            return Fail("object " + std::to_string(id) + " is defined twice", at);
        return true;
    }

    // Builds the object of that id and everything it reaches; shared objects are built once.
    std::optional<Value> Resolve(std::int32_t id, int depth) {
        // Returning the stored value gives both references the same pointer, so an object shared
        // in the stream stays one object in memory.
        if (auto done = built_.find(id); done != built_.end()) return done->second;
        auto it = objects_.find(id);
        if (it == objects_.end()) {
            Fail("a reference to object " + std::to_string(id) + ", which the stream lacks");
            return std::nullopt;
        }
        // Guards the recursion through Lower. Chains of references can be long even where the
        // records themselves are not nested, so the limit of the first pass is applied again.
        if (depth > maxDepth_) {
            Fail("objects nested too deep");
            return std::nullopt;
        }
        // building_ holds the ids on the path from the root to here. If object 1 refers to 2 and 2
        // back to 1, the second visit to 1 finds it still unfinished, and the read fails instead
        // of recursing further.
        if (!building_.insert(id).second) {
            Fail("object " + std::to_string(id) + " is part of a reference cycle");
            return std::nullopt;
        }
        Value result;
        if (auto* s = std::get_if<StringPtr>(&it->second)) {
            result = *s;
        } else if (auto* c = std::get_if<RawClass>(&it->second)) {
            auto object = std::make_shared<ClassObject>();
            object->info = c->info;
            object->valueType = c->valueType;
            object->values.reserve(c->values.size());
            // The second pass adds nothing to objects_, so the pointer c stays valid while the
            // nested calls look up other entries.
            for (std::size_t i = 0; i < c->values.size(); ++i) {
                auto v = Lower(c->values[i], c->info->members[i], depth);
                if (!v) return std::nullopt;
                object->values.push_back(std::move(*v));
            }
            result = std::move(object);
        } else {
            auto& a = std::get<RawArray>(it->second);
            auto array = std::make_shared<ArrayObject>();
            array->element = a.element;
            array->elements.reserve(a.elements.size());
            const MemberInfo element{"element", a.element};
            for (auto& raw : a.elements) {
                auto v = Lower(raw, element, depth);
                if (!v) return std::nullopt;
                array->elements.push_back(std::move(*v));
            }
            result = std::move(array);
        }
        // The object leaves the path once it is complete. Reaching it again by another route is
        // sharing, not a cycle, and is answered from built_.
        building_.erase(id);
        built_.emplace(id, result);
        return result;
    }

    // Turns one first-pass value into its final form. Nulls and primitives pass straight through,
    // as ReadValue has checked them; a reference is resolved one level deeper and then compared
    // with the declared type.
    std::optional<Value> Lower(const RawValue& raw, const MemberInfo& member, int depth) {
        if (auto* n = std::get_if<Null>(&raw)) return Value{*n};
        if (auto* p = std::get_if<Primitive>(&raw)) return Value{*p};
        auto v = Resolve(std::get<Ref>(raw).id, depth + 1);
        if (!v) return std::nullopt;
        if (!Fits(member.type, *v)) {
            Fail("member " + member.name + " of " + KindName(member.type.kind) +
                 " type refers to an object of another kind");
            return std::nullopt;
        }
        return v;
    }

    // Compares kinds, not class names. A declared primitive falls to the default, since ReadValue
    // stores it as bits and a reference can never fit it.
    static bool Fits(const TypeRef& type, const Value& v) {
        auto* a = AsArray(v);
        switch (type.kind) {
            case BinaryType::String:
                return std::holds_alternative<StringPtr>(v);
            case BinaryType::Object:
                return true;
            case BinaryType::SystemClass:
            case BinaryType::Class:
                // An array is accepted too, so a member declared by class name may refer to an
                // array object.
                return AsClass(v) || a;
            case BinaryType::PrimitiveArray:
                // The element type must match exactly: a member declared as an Int32 array does
                // not take an array of Double.
                return a && a->element.kind == BinaryType::Primitive &&
                       a->element.primitive == type.primitive;
            case BinaryType::StringArray:
                return a && a->element.kind == BinaryType::String;
            case BinaryType::ObjectArray:
                return a && a->element.kind == BinaryType::Object;
            default:
                return false;
        }
    }

    // Cannot wrap around, because each read checks the bytes left before it moves pos_ forward.
    std::size_t Left() const { return bytes_.size() - pos_; }

    // Keeps the first message, which is closest to the cause, and returns false so that callers
    // can report and leave in one statement.
    bool Fail(std::string message, std::size_t at) {
        if (error_.empty()) error_ = message + " (at byte " + std::to_string(at) + ")";
        return false;
    }
    // For the second pass, where no byte position belongs to the error.
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    bool Truncated() { return Fail("the stream ends too early", bytes_.size()); }

    // Compares before subtracting, since the unsigned budget would otherwise wrap to a huge value.
    // One budget covers the whole stream, so many small objects count as much as one large one.
    bool Spend(std::size_t n, std::size_t at) {
        if (n > budget_) return Fail("the stream holds more values than the reader accepts", at);
        budget_ -= n;
        return true;
    }

    bool Byte(std::uint8_t& out) {
        if (Left() < 1) return Truncated();
        out = bytes_[pos_++];
        return true;
    }
    bool Int32(std::int32_t& out) {
        if (Left() < 4) return Truncated();
        std::uint32_t u = 0;
        // Assembled low byte first, whatever the byte order of the machine: FE FF FF FF gives
        // 0xFFFFFFFE, which is -2.
        for (int i = 0; i < 4; ++i) u |= std::uint32_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += 4;
        out = static_cast<std::int32_t>(u);
        return true;
    }
    bool Bits(Primitive& p) {
        auto width = static_cast<std::size_t>(PrimitiveWidth(p.type));
        if (Left() < width) return Truncated();
        // Narrow types leave the upper bits zero, without sign extension: an Int16 of -1 is kept
        // as 0xFFFF.
        p.bits = 0;
        for (std::size_t i = 0; i < width; ++i)
            p.bits |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += width;
        return true;
    }
    // A length-prefixed string: the byte count in at most five 7-bit groups, low first.
    bool String(std::string& out) {
        std::size_t at = pos_;
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (!Byte(b)) return false;
            // The fifth byte can add only 3 bits to the 28 already read. The mask also covers the
            // continuation bit, so a sixth byte is never asked for.
            if (shift == 28 && (b & 0xF8)) return Fail("a string length beyond 31 bits", at);
            // The bytes C8 01 give 0x48 + (1 << 7) = 72 + 128 = 200.
            length |= std::uint64_t{b & 0x7Fu} << shift;
            if (!(b & 0x80)) break;
        }
        // Checked before the copy, so a false length can neither read past the input nor allocate
        // more than it holds.
        if (length > Left())
            return Fail("a string of " + std::to_string(length) + " bytes runs past the end", at);
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_),
                   static_cast<std::size_t>(length));
        pos_ += static_cast<std::size_t>(length);
        return true;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::size_t budget_;
    int maxDepth_;
    std::string error_;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Class descriptions by the id of the object whose record spelled them out, not by class name.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
    std::unordered_map<std::int32_t, RawObject> objects_;
    // Finished values by id, filled in the second pass.
    std::unordered_map<std::int32_t, Value> built_;
    std::unordered_set<std::int32_t> building_;
};

}  // namespace

// Each call gets its own reader, so ids, libraries and budget do not carry over from one stream to
// the next.
Result<ClassPtr> Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
    return StreamReader(bytes, limits).Run();
}

}  // namespace bm::nrbf
