// Arbitrary text as the level configuration: read into the level and chapter tables and looked up.

#include <cstddef>
#include <cstdint>

#include "data/game_record.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bm::Log::SetSink([](bm::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto config = nlohmann::json::parse(data, data + size, nullptr, false);
    if (config.is_discarded()) return 0;
    bm::GameRecord::LoadLevelConfig(config);
    for (int level : {0, 1, 2, 50})
        if (bm::GameRecord::GetLevelInfo(level)) bm::GameRecord::GetChapterByLevel(level);
    return 0;
}
