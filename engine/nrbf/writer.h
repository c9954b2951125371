#pragma once
// Writes an object graph as one MS-NRBF stream the way the .NET binary formatter does: typed
// class records, libraries announced before first use, referenced objects breadth first after
// the object that refers to them, structs inline, and the formatter's object ids.

#include <cstdint>
#include <vector>

#include "engine/nrbf/model.h"
#include "engine/nrbf/result.h"

namespace bm::nrbf {

// Fails only on a malformed graph (a value that does not fit its declared type, a struct that
// contains itself, a length beyond 32 bits).
Result<std::vector<std::uint8_t>> Write(const ClassPtr& root);

}  // namespace bm::nrbf
