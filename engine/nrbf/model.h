#pragma once
// The objects an MS-NRBF stream holds (class objects with named, typed members, arrays, strings
// and primitive values), shared by the reader and the writer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/nrbf/result.h"

namespace bm::nrbf {

// The stream's primitive type codes.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Bytes of a fixed-size primitive; 0 for the codes this subset refuses (Char, Decimal, Null,
// String and unknown ones).
int PrimitiveWidth(PrimitiveType type);

// The stream's member type kinds.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a member or of an array's elements.
struct TypeRef {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                           // SystemClass and Class only
    std::string library;                             // Class only: the library's full name

    static TypeRef Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
    static TypeRef String() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeRef Object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    static TypeRef SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}};
    }
    static TypeRef Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
    }
    static TypeRef PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static TypeRef StringArray() { return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}; }
    static TypeRef ObjectArray() { return {BinaryType::ObjectArray, PrimitiveType::Int32, {}, {}}; }

    bool operator==(const TypeRef& other) const;
};

// A primitive value as its little-endian bits, widened to 64.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;

    static Primitive Int32(std::int32_t value) {
        return {PrimitiveType::Int32, static_cast<std::uint32_t>(value)};
    }
    bool operator==(const Primitive&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};

struct ClassObject;
struct ArrayObject;
using StringPtr = std::shared_ptr<const std::string>;
using ClassPtr = std::shared_ptr<ClassObject>;
using ArrayPtr = std::shared_ptr<ArrayObject>;

// A member's or an element's value. Objects are shared: the same pointer twice is one object in
// the stream, written once and referenced after.
using Value = std::variant<Null, Primitive, StringPtr, ClassPtr, ArrayPtr>;

inline Value Int32Value(std::int32_t value) {
    return Primitive::Int32(value);
}
inline Value StringValue(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}
inline bool IsNull(const Value& value) {
    return std::holds_alternative<Null>(value);
}
// The value when it is an Int32 primitive.
std::optional<std::int32_t> AsInt32(const Value& value);
// The object when the value holds one, else null.
ClassObject* AsClass(const Value& value);
ArrayObject* AsArray(const Value& value);

struct MemberInfo {
    std::string name;
    TypeRef type;
    bool operator==(const MemberInfo&) const = default;
};

// A class's name, library and members: written once per stream and shared by every object of
// the class.
struct ClassInfo {
    std::string name;
    std::string library;  // empty: the system library, "mscorlib"
    std::vector<MemberInfo> members;
};

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // one per member, in the order of info->members
    // Structs are written inline where they are used; class objects once, by reference.
    bool valueType = false;

    const std::string& name() const { return info->name; }
    const std::string& library() const { return info->library; }
    // The member's value, or null when the class has no such member.
    const Value* Find(std::string_view member) const;
    const MemberInfo* FindInfo(std::string_view member) const;
};

// A one-dimensional array starting at index 0.
struct ArrayObject {
    TypeRef element;
    std::vector<Value> elements;
};

// The member's value when it is an Int32 primitive; an error naming the class and member if not.
Result<std::int32_t> ReadInt32Member(const ClassObject& object, std::string_view member);

// Builds a class object member by member, in stream order.
class ClassBuilder {
public:
    // An empty library means the system library.
    explicit ClassBuilder(std::string name, std::string library = {});
    ClassBuilder& Add(std::string member, TypeRef type, Value value);
    ClassBuilder& AsValueType();
    ClassPtr Build();

private:
    ClassInfo info_;
    std::vector<Value> values_;
    bool valueType_ = false;
};

}  // namespace bm::nrbf
