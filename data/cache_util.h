#pragma once
// Load and save of one record in a binary save file. The file lives in the Android side's data
// folder, with the engine's persistent-data folder as the older place: a file found only there
// is copied over on load, and a save that cannot reach the first place goes to the second.
// Saves never tear a file, and a load takes the newer of the two readable copies, so a save
// that fell back is not lost behind a stale file. A copy that holds no readable record is set
// aside, never overwritten. SaveRecord<T> turns T into stream bytes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/path_util.h"

namespace bm {

// Specialised for each record class kept in a save file.
template <class T>
struct SaveRecord;

namespace save_files {

struct Copy {
    std::filesystem::path path;
    std::string bytes;
};

// The copies of a save file to try, newest first. Copies an older-place-only file to the first
// place (reading it from the older place when the copy fails). Empty when there is no file.
std::vector<Copy> Candidates(std::string_view fileName, std::string& error);
// Writes the first place, else the older place; false with the reason when both fail.
bool Write(std::string_view fileName, std::string_view bytes, std::string& error);
bool WriteOne(const std::filesystem::path& path, std::string_view bytes, std::string& error);
bool ReadOne(const std::filesystem::path& path, std::string& bytes, std::string& error);
// Sets a copy that holds no readable record aside as "<name>.damaged", before a save replaces
// it, and logs why with the reason's bytes escaped. Returns that reason for the caller.
std::string KeepDamaged(const std::filesystem::path& path, std::string_view reason);

}  // namespace save_files

template <class T>
class CacheUtil {
public:
    // The record, or nothing: without error set when there is no file, with the reason when a
    // file exists but holds no readable T.
    static std::optional<T> Load(std::string_view file, std::string* error = nullptr) {
        std::string why;
        auto copies = save_files::Candidates(file, why);
        for (const auto& copy : copies) {
            std::string decodeError;
            if (auto value = SaveRecord<T>::Decode(copy.bytes, decodeError)) return value;
            std::string reason = save_files::KeepDamaged(copy.path, decodeError);
            if (why.empty()) why = reason;
        }
        if (error) *error = why;
        return std::nullopt;
    }

    // False, with the reason, only when neither place could be written.
    static bool Save(const T& value, std::string_view file, std::string* error = nullptr) {
        std::string why;
        if (save_files::Write(file, SaveRecord<T>::Encode(value), why)) return true;
        if (error) *error = why;
        return false;
    }

    static bool LoadFromBinary(const std::filesystem::path& path, T& value,
                               std::string* error = nullptr) {
        std::string bytes, why;
        if (save_files::ReadOne(path, bytes, why)) {
            if (auto decoded = SaveRecord<T>::Decode(bytes, why)) {
                value = std::move(*decoded);
                return true;
            }
        }
        if (error) *error = why;
        return false;
    }

    static bool SaveBinary(const T& value, const std::filesystem::path& path,
                           std::string* error = nullptr) {
        std::string why;
        if (save_files::WriteOne(path, SaveRecord<T>::Encode(value), why)) return true;
        if (error) *error = why;
        return false;
    }
};

}  // namespace bm
