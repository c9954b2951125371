/*
 * Turns an object graph into stream bytes with a queue instead of recursion. Run numbers the root
 * and queues it. Each record written from the queue then numbers the objects its members refer to,
 * writes those ids at once and queues the objects for later, so cycles between referenced objects
 * end by themselves. Structs are the exception: they are written inside the record that holds
 * them. The id counter, library table, class metadata and output buffer are shared by all these
 * steps, so changing the order of lookups changes the ids in the output. The first error stops the
 * work and the partial bytes are dropped.
 */
#include "engine/nrbf/writer.h"

#include <deque>
#include <limits>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/nrbf/record_types.h"

namespace bm::nrbf {
namespace {

// Records taken from the queue start at depth 0 and each struct inside a struct adds one, so level
// 65 is refused. Structs bypass the queue, so a cycle through them would otherwise recurse until
// the stack ran out.
constexpr int kMaxInlineDepth = 64;
// Structs shared by many members are written out at each; this stops a graph that shares them
// in layers from growing without end.
constexpr std::size_t kMaxStreamBytes = std::size_t{64} << 20;

bool IsArrayKind(BinaryType kind) {
    return kind == BinaryType::ObjectArray || kind == BinaryType::StringArray ||
           kind == BinaryType::PrimitiveArray;
}

// The element type an array must have to fill a member of an array kind.
bool ArrayFits(const TypeRef& member, const ArrayObject& array) {
    // Only the three array kinds are checked. A class-typed member may also hold an array, as when
    // its class name ends in "[]", and such a member accepts any element type here.
    switch (member.kind) {
        case BinaryType::PrimitiveArray:
            return array.element.kind == BinaryType::Primitive &&
                   array.element.primitive == member.primitive;
        case BinaryType::StringArray:
            return array.element.kind == BinaryType::String;
        case BinaryType::ObjectArray:
            return array.element.kind == BinaryType::Object;
        default:
            return true;
    }
}

class StreamWriter {
public:
    Result<std::vector<std::uint8_t>> Run(const ClassPtr& root) {
        if (!root || !root->info) return Error{"the root is not a class object"};
        bool isNew = false;
        // This has to be the first lookup, because it gives the root id 1 and the header needs
        // that id before any record is written.
        std::int32_t rootId = Reference(root.get(), isNew);
        Byte(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(-1);  // no header objects
        Int32(1);   // format version 1.0
        Int32(0);
        queue_.push_back({root, rootId});
        while (!queue_.empty() && error_.empty()) {
            // Copied, not referenced: pop_front destroys the queue's entry, and the copy keeps the
            // object alive while its record is written.
            auto [value, id] = queue_.front();
            queue_.pop_front();
            if (auto* c = AsClass(value)) {
                // The library record has to be out before the first byte of the class record.
                // WriteClass asks for the same library again halfway through its record and then
                // gets only the id.
                EnsureLibrary(c->library());
                WriteClass(*c, id, 0);
            } else if (auto* a = AsArray(value)) {
                if (a->element.kind == BinaryType::Class) EnsureLibrary(a->element.library);
                WriteArray(*a, id);
            }
        }
        if (!error_.empty()) return Error{error_};
        Byte(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    // The formatter's id counter: every lookup of a reference object advances it, also when the
    // object already has an id (unless it is the object looked up just before), and each struct
    // written inline takes the negated next number.
    std::int32_t Reference(const void* object, bool& isNew) {
        // Looking up A, B, A, C gives 1, 2, 1, 4, because the second lookup of A uses up 3.
        // Looking up A, A, B gives 1, 1, 2, because an immediate repeat returns here before the
        // counter moves.
        if (object == previous_) {
            isNew = false;
            return previousId_;
        }
        std::int32_t id = nextId_++;
        auto [it, inserted] = ids_.try_emplace(object, id);
        isNew = inserted;
        previous_ = object;
        // Keeps the object's real id, not the number just used up, so an immediate repeat returns
        // the right one.
        previousId_ = it->second;
        return it->second;
    }
    // Leaves previous_ alone, so an object looked up just before the struct still counts as the
    // last one looked up.
    std::int32_t NestedId() { return -(nextId_++); }

    // Libraries are numbered from the same counter, once each, the first time a record needs one.
    std::int32_t EnsureLibrary(const std::string& library) {
        // Classes without a library are system classes; they get no library record and use no
        // number.
        if (library.empty()) return 0;
        auto it = libraries_.find(library);
        if (it != libraries_.end()) return it->second;
        std::int32_t id = nextId_++;
        libraries_.emplace(library, id);
        // A new library also becomes the last thing looked up, so the object before it costs a
        // number if it comes up again. The key's address serves as identity and stays valid
        // because map nodes do not move. Finding a known library changes neither the counter nor
        // previous_.
        previous_ = &libraries_.find(library)->first;
        previousId_ = id;
        Byte(RecordType::BinaryLibrary);
        Int32(id);
        String(library);
        return id;
    }

    // Keeps the first message only. Callers may go on writing a little after a failure, since Run
    // discards the bytes once an error is set.
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    // Writes one class record and then its member values in declared order. Used for queued
    // objects with a positive id and for structs in place with a negative one.
    void WriteClass(const ClassObject& object, std::int32_t id, int depth) {
        if (!error_.empty()) return;
        if (depth > kMaxInlineDepth) return Fail("structs nested too deep (one contains itself?)");
        if (out_.size() > kMaxStreamBytes) return Fail("the stream would exceed 64 MiB");
        const ClassInfo& info = *object.info;
        // Names, types and values are matched by index alone, so unequal counts would read past
        // the end or leave the record short.
        if (object.values.size() != info.members.size())
            return Fail("class " + info.name + " has " + std::to_string(object.values.size()) +
                        " values for " + std::to_string(info.members.size()) + " members");

        // The formatter looks up the library of every member's type before the record itself.
        for (std::size_t i = 0; i < info.members.size(); ++i)
            EnsureLibrary(MemberLibrary(info.members[i].type, object.values[i]));

        // Metadata is found by class name, but a name alone is not enough: a dictionary with pairs
        // has four members and an empty one three. If the layouts differ, the full description is
        // written again.
        auto known = metadata_.find(info.name);
        if (known != metadata_.end() && Compatible(*known->second.info, info)) {
            Byte(RecordType::ClassWithId);
            Int32(id);
            Int32(known->second.id);
        } else {
            if (info.library.empty())
                Byte(RecordType::SystemClassWithMembersAndTypes);
            else
                Byte(RecordType::ClassWithMembersAndTypes);
            Int32(id);
            String(info.name);
            Count(info.members.size());
            // The layout goes by column: every name, then every kind byte, then the extra type
            // details of those kinds that have some.
            for (auto& m : info.members) String(m.name);
            for (auto& m : info.members) Byte(static_cast<std::uint8_t>(m.type.kind));
            for (auto& m : info.members) TypeInfo(m.type);
            if (!info.library.empty()) Int32(EnsureLibrary(info.library));
            // Stored before the members are written, so a struct of the same class nested in this
            // one can already refer to it. The first layout of a name stays the one that later
            // objects are compared with.
            if (known == metadata_.end()) metadata_.emplace(info.name, Metadata{id, object.info});
        }
        for (std::size_t i = 0; i < info.members.size() && error_.empty(); ++i)
            WriteMember(info.members[i], object.values[i], depth);
    }

    // A ClassWithId record carries no names or types, only values in order, so it may stand in
    // only for an identical layout.
    static bool Compatible(const ClassInfo& a, const ClassInfo& b) {
        return a.library == b.library && a.members == b.members;
    }

    // A declared class type names its library itself. For object, system class and array members
    // the library depends on the value actually held. Primitives and strings need none.
    static std::string MemberLibrary(const TypeRef& type, const Value& value) {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::String) return {};
        if (type.kind == BinaryType::Class) return type.library;
        if (auto* c = AsClass(value)) return c->library();
        if (auto* a = AsArray(value); a && a->element.kind == BinaryType::Class)
            return a->element.library;
        return {};
    }

    // Writes what the kind byte leaves open: the primitive code, or the class name with its
    // library id. String, object, string array and object array are complete without it and add
    // nothing.
    void TypeInfo(const TypeRef& type) {
        switch (type.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (PrimitiveWidth(type.primitive) == 0)
                    return Fail("primitive type " +
                                std::to_string(static_cast<int>(type.primitive)) +
                                " is not supported");
                Byte(static_cast<std::uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                if (type.library.empty())
                    return Fail("class type " + type.className + " has no library");
                String(type.className);
                // The library was announced before this record began, so this only fetches the id
                // and no library record lands in the middle of the type details.
                Int32(EnsureLibrary(type.library));
                break;
            default:
                break;
        }
    }

    void WriteMember(const MemberInfo& member, const Value& value, int depth) {
        const TypeRef& type = member.type;
        auto wrong = [&] { Fail("member " + member.name + " holds a value of another type"); };
        // A primitive member is bare bytes with no record code, since the class description
        // already gives its type. It therefore cannot be null, and an Int64 in an Int32 member is
        // refused because the width would shift everything after it.
        if (type.kind == BinaryType::Primitive) {
            auto* p = std::get_if<Primitive>(&value);
            if (!p || p->type != type.primitive) return wrong();
            return Bits(*p);
        }
        // Has to come before the branches below, which dereference the pointers they find.
        if (IsEmpty(value)) return Byte(RecordType::ObjectNull);
        if (auto* s = std::get_if<StringPtr>(&value)) {
            if (type.kind != BinaryType::String && type.kind != BinaryType::Object) return wrong();
            return WriteString(*s);
        }
        if (type.kind == BinaryType::String) return wrong();
        if (auto* p = std::get_if<Primitive>(&value)) {
            if (type.kind != BinaryType::Object) return wrong();
            Byte(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(p->type));
            return Bits(*p);
        }
        if (auto* c = std::get_if<ClassPtr>(&value)) {
            if (IsArrayKind(type.kind)) return wrong();
            // A struct held in a field of its own type is written in place; boxed in an object
            // field it becomes a referenced object like any other.
            if ((*c)->valueType && type.kind != BinaryType::Object) {
                WriteClass(**c, NestedId(), depth + 1);
                return;
            }
            return Schedule(value, c->get());
        }
        // Nulls, strings, primitives and class objects have all returned by now, so an array is
        // what remains.
        auto& a = std::get<ArrayPtr>(value);
        if (!ArrayFits(type, *a)) return wrong();
        Schedule(value, a.get());
    }

    // Null pointers of each kind count as null, and so does a class object without info, which
    // could not be described in a record.
    static bool IsEmpty(const Value& value) {
        if (std::holds_alternative<Null>(value)) return true;
        if (auto* s = std::get_if<StringPtr>(&value)) return !*s;
        if (auto* c = std::get_if<ClassPtr>(&value)) return !*c || !(*c)->info;
        if (auto* a = std::get_if<ArrayPtr>(&value)) return !*a;
        return false;
    }

    // Writes the reference now and leaves the record for later. Only the first meeting queues the
    // object, so it is written once however many members share it.
    void Schedule(const Value& value, const void* object) {
        bool isNew = false;
        std::int32_t id = Reference(object, isNew);
        if (isNew) queue_.push_back({value, id});
        Byte(RecordType::MemberReference);
        Int32(id);
    }

    // The first use carries the text and later uses refer to it. Identity is the string object's
    // address, so two separate strings with equal text are both written in full.
    void WriteString(const StringPtr& text) {
        bool isNew = false;
        std::int32_t id = Reference(text.get(), isNew);
        if (!isNew) {
            Byte(RecordType::MemberReference);
            Int32(id);
            return;
        }
        Byte(RecordType::BinaryObjectString);
        Int32(id);
        String(*text);
    }

    void WriteArray(const ArrayObject& array, std::int32_t id) {
        const TypeRef& element = array.element;
        const std::size_t length = array.elements.size();
        switch (element.kind) {
            case BinaryType::Primitive:
                Byte(RecordType::ArraySinglePrimitive);
                Int32(id);
                Count(length);
                TypeInfo(element);
                // Items follow each other as raw values without record codes, so each one must
                // have exactly the declared type.
                for (auto& v : array.elements) {
                    auto* p = std::get_if<Primitive>(&v);
                    if (!p || p->type != element.primitive)
                        return Fail("a primitive array holds a value of another type");
                    Bits(*p);
                }
                return;
            case BinaryType::String:
                Byte(RecordType::ArraySingleString);
                break;
            case BinaryType::Object:
                Byte(RecordType::ArraySingleObject);
                break;
            default:
                // Arrays of class objects, or of arrays, carry their element type.
                Byte(RecordType::BinaryArray);
                break;
        }
        Int32(id);
        if (element.kind != BinaryType::String && element.kind != BinaryType::Object) {
            Byte(static_cast<std::uint8_t>(IsArrayKind(element.kind) ? BinaryArrayType::Jagged
                                                                     : BinaryArrayType::Single));
            Int32(1);  // rank
            Count(length);
            Byte(static_cast<std::uint8_t>(element.kind));
            TypeInfo(element);
        } else {
            Count(length);
        }

        // Nulls are counted and written as one record when the run ends: one null is ObjectNull, 3
        // are ObjectNullMultiple256 with a byte 3, and 300 are ObjectNullMultiple with a 32-bit
        // count.
        std::int64_t nulls = 0;
        auto flushNulls = [&] {
            if (nulls == 1) {
                Byte(RecordType::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                Byte(RecordType::ObjectNullMultiple256);
                Byte(static_cast<std::uint8_t>(nulls));
            } else if (nulls >= 256) {
                Byte(RecordType::ObjectNullMultiple);
                Int32(static_cast<std::int32_t>(nulls));
            }
            nulls = 0;
        };
        // Presents each element as a member of the element type, so the type rules of WriteMember
        // hold for arrays as well.
        const MemberInfo asElement{"element", element};
        for (auto& v : array.elements) {
            if (!error_.empty()) return;
            if (IsEmpty(v)) {
                ++nulls;
                continue;
            }
            flushNulls();
            if (auto* c = std::get_if<ClassPtr>(&v); c && element.kind == BinaryType::Object) {
                Schedule(v, c->get());  // boxed, so referenced even when a struct
            } else {
                WriteMember(asElement, v, 0);
            }
        }
        // A run at the end of the array has no following element to trigger the flush.
        flushNulls();
    }

    void Byte(std::uint8_t b) { out_.push_back(b); }
    void Byte(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void Count(std::size_t n) {
        if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            return Fail("a count beyond 32 bits");
        Int32(static_cast<std::int32_t>(n));
    }
    void Bits(const Primitive& p) {
        int width = PrimitiveWidth(p.type);
        if (width == 0) return Fail("a primitive of unsupported type");
        for (int i = 0; i < width; ++i) Byte(static_cast<std::uint8_t>(p.bits >> (8 * i)));
    }
    // A length-prefixed string: its byte count in 7-bit groups, low first, then the bytes.
    void String(const std::string& text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            return Fail("a string beyond 32 bits");
        auto n = static_cast<std::uint32_t>(text.size());
        // Runs at least once, so an empty string still writes its length byte 0. A length of 300
        // becomes 0xAC, which is 44 with the high bit set, and then 2, since 44 + 2 * 128 = 300.
        do {
            std::uint8_t group = n & 0x7F;
            n >>= 7;
            Byte(static_cast<std::uint8_t>(n ? group | 0x80 : group));
        } while (n);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    // The id of the record that holds the full description, and the layout it described.
    struct Metadata {
        std::int32_t id;
        std::shared_ptr<const ClassInfo> info;
    };
    std::vector<std::uint8_t> out_;
    std::string error_;
    std::int32_t nextId_ = 1;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    // Keyed by address, so the graph must stay alive and unchanged while it is written.
    std::unordered_map<const void*, std::int32_t> ids_;
    std::map<std::string, std::int32_t, std::less<>> libraries_;
    std::unordered_map<std::string, Metadata> metadata_;
    std::deque<std::pair<Value, std::int32_t>> queue_;
};

}  // namespace

Result<std::vector<std::uint8_t>> Write(const ClassPtr& root) {
    return StreamWriter().Run(root);
}

}  // namespace bm::nrbf
