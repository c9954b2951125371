// Arbitrary bytes as an MP4 file: the reader opens it and reads every sample it lists.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/media_module/mp4_reader.h"

namespace {
std::string file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    file = (std::filesystem::temp_directory_path() /
            ("bm-fuzz-mp4-" + std::to_string(getpid()) + ".mp4"))
               .string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bm::media::Mp4Reader reader;
    if (!reader.Open(file)) return 0;
    (void)reader.frameRate();
    std::vector<std::uint8_t> bytes;
    for (const auto& sample : reader.samples())
        if (!reader.Read(sample, bytes)) break;
    return 0;
}
