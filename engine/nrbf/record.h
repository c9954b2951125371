#pragma once
// A save record: one object of a named class in a named library as the root of a stream, and
// typed access to its members.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/nrbf/collections.h"
#include "engine/nrbf/model.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/result.h"

namespace bm::nrbf {

// Reads the stream and checks that its root is of exactly this class and library (the
// library's full name, e.g. "Name, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null").
Result<ClassPtr> ReadRecord(std::span<const std::uint8_t> bytes, std::string_view className,
                            std::string_view library, const ReadLimits& limits = {});

// Member readers; a missing or null member is an error, so check Find first where the record
// allows either.
Result<Int32List> ReadInt32ListMember(const ClassObject& object, std::string_view member);
Result<Int32Dictionary> ReadInt32DictionaryMember(const ClassObject& object,
                                                  std::string_view member);

}  // namespace bm::nrbf
