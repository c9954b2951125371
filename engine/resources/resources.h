#pragma once
// Loads assets by path without extension ("Config/level_config", "Sound/Button") from the assets
// folder. A missing resource gives nothing and one log line; it never throws.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bm {

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The file behind a resource path, trying each extension in turn; no log line.
    static std::optional<std::filesystem::path> Locate(
        std::string_view path, std::initializer_list<std::string_view> extensions);
    static bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions);

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    // Reads and parses a large JSON resource on a worker while the program does other things;
    // the next LoadJson takes it (its log lines included) when it asks for that path in the same
    // folder, and otherwise loads as usual. One at a time.
    static void PreloadJson(std::string_view path);
    // Image, sound and font files, for the modules that decode them.
    static std::optional<std::filesystem::path> ImageFile(std::string_view path);
    static std::optional<std::filesystem::path> SoundFile(std::string_view path);
    static std::optional<std::filesystem::path> FontFile(std::string_view path);
};

// Reads a whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Replaces a file so that a crash at any moment leaves either the old or the new bytes: writes
// a temporary file beside it, flushes it to disk and renames it over the old one. Creates the
// folder when missing. False, with the reason in error, when the file is unchanged.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace bm
