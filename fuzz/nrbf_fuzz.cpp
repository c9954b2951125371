// Arbitrary bytes as a save file: the MS-NRBF reader refuses what it cannot read, never more.

#include <cstddef>
#include <cstdint>

#include "engine/nrbf/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bm::nrbf::Read({data, size});
    return 0;
}
