/*
 * Implements lookup, comparison and construction for the stream's object model. The accessors take
 * a Value apart without throwing: a value of another type gives an empty result or null.
 * ReadInt32Member chains Find and AsInt32 and turns a miss in either into an error. ClassBuilder
 * fills two parallel lists, member descriptions and values, and Find relies on the same index
 * naming one member in both.
 */
#include "engine/nrbf/model.h"

namespace bm::nrbf {

int PrimitiveWidth(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// Compares just the fields that the kind gives meaning to, so two String types are equal whatever
// their primitive field holds.
bool TypeRef::operator==(const TypeRef& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return primitive == other.primitive;
        case BinaryType::SystemClass:
            return className == other.className;
        case BinaryType::Class:
            return className == other.className && library == other.library;
        default:
            return true;
    }
}

std::optional<std::int32_t> AsInt32(const Value& value) {
    auto* p = std::get_if<Primitive>(&value);
    if (!p || p->type != PrimitiveType::Int32) return std::nullopt;
    // The upper 32 bits are dropped before the sign is restored: -1 is stored as
    // 0x00000000FFFFFFFF and comes back as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p->bits));
}

ClassObject* AsClass(const Value& value) {
    auto* p = std::get_if<ClassPtr>(&value);
    return p ? p->get() : nullptr;
}

ArrayObject* AsArray(const Value& value) {
    auto* p = std::get_if<ArrayPtr>(&value);
    return p ? p->get() : nullptr;
}

const Value* ClassObject::Find(std::string_view member) const {
    // Bounded by both lists, so a member described in info but without a value counts as not
    // found.
    for (std::size_t i = 0; i < info->members.size() && i < values.size(); ++i)
        if (info->members[i].name == member) return &values[i];
    return nullptr;
}

const MemberInfo* ClassObject::FindInfo(std::string_view member) const {
    for (auto& m : info->members)
        if (m.name == member) return &m;
    return nullptr;
}

Result<std::int32_t> ReadInt32Member(const ClassObject& object, std::string_view member) {
    const Value* v = object.Find(member);
    if (!v) return Error{object.name() + " lacks the member " + std::string(member)};
    auto i = AsInt32(*v);
    if (!i) return Error{object.name() + "." + std::string(member) + " is not a 32-bit int"};
    return *i;
}

ClassBuilder::ClassBuilder(std::string name, std::string library) {
    info_.name = std::move(name);
    info_.library = std::move(library);
}

ClassBuilder& ClassBuilder::Add(std::string member, TypeRef type, Value value) {
    info_.members.push_back({std::move(member), std::move(type)});
    values_.push_back(std::move(value));
    return *this;
}

ClassBuilder& ClassBuilder::AsValueType() {
    valueType_ = true;
    return *this;
}

// Moves the collected members into a new object, then empties both lists so that later Add calls
// cannot mix with the members already handed over.
ClassPtr ClassBuilder::Build() {
    auto object = std::make_shared<ClassObject>();
    object->info = std::make_shared<const ClassInfo>(std::move(info_));
    object->values = std::move(values_);
    object->valueType = valueType_;
    info_ = {};
    values_.clear();
    return object;
}

}  // namespace bm::nrbf
