#pragma once
// The key-value preference store: ints, floats and strings by key, kept in one file of the data
// folder. Saving writes a temporary file, flushes it to disk and renames it over the old one, so
// a crash or a full disk leaves the previous store whole. A damaged file is set aside, not
// deleted, and the store starts empty.

#include <filesystem>
#include <string>
#include <string_view>

namespace bm {

class PlayerPrefs {
public:
    // Opens the store backed by file (reading it if present); unsaved changes of a previous
    // store are dropped.
    static void Open(const std::filesystem::path& file);
    // An in-memory store with no file, for tests that need no disk.
    static void OpenInMemory();
    static const std::filesystem::path& file();

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    // A key holding another type reads as the default, as on the phone.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False when the file could not be written; the file on disk is then unchanged.
    static bool Save();
};

}  // namespace bm
