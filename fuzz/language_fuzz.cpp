// Arbitrary bytes as a language file in the assets' Languages/ folder.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "framework/localization/language_manager.h"

namespace {
// Set once at initialization and reused for each input, which overwrites the same file.
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    bm::Log::SetSink([](bm::LogLevel, std::string_view) {});
    // The process id keeps parallel fuzzing processes from overwriting each other's language file.
    root =
        std::filesystem::temp_directory_path() / ("bm-fuzz-language-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Languages");
    bm::Resources::SetRoot(root);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner block closes the stream, so the bytes are flushed to disk before the file is
        // read back.
        std::ofstream out(root / "Languages" / "en.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    // Result and error text are ignored: a rejected file is a normal outcome for arbitrary bytes.
    bm::LanguageManager::ReadLanguageFile("en", error);
    return 0;
}
