#pragma once
// Reads one MS-NRBF stream into the object model. Strict and bounded: every count is checked
// against the bytes left and the limits below, records outside the supported subset are
// refused, and any damage gives an error naming the byte where it was found.

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/nrbf/model.h"
#include "engine/nrbf/result.h"

namespace bm::nrbf {

struct ReadLimits {
    // Records, members and array elements over the whole stream.
    std::size_t maxValues = 1 << 18;
    // Objects inside objects, inline or by reference, from the root down.
    int maxDepth = 64;
};

// The stream's root object, which must be a class object.
Result<ClassPtr> Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace bm::nrbf
