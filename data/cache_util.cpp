/*
 * Does the file work beneath the save-record templates, on plain bytes and without knowing any
 * record type. For a load, Candidates finds the two possible places, orders them and returns the
 * bytes it could read; the caller decodes them in turn and passes each failure to KeepDamaged. For
 * a save, Write tries the same two places. Failures come back as text or a fallback value, and
 * nothing is kept between calls.
 */
#include "data/cache_util.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/resources/damaged_file.h"
#include "engine/resources/resources.h"

namespace bm::save_files {
namespace {

namespace fs = std::filesystem;

// The error_code form does not throw on a file-system error; a path that cannot be examined counts
// as no file.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

fs::file_time_type Modified(const fs::path& p) {
    std::error_code ec;
    auto t = fs::last_write_time(p, ec);
    // A time that cannot be read counts as the oldest possible, so such a copy is never ranked as
    // the newer one.
    return ec ? fs::file_time_type::min() : t;
}

// Copies the older file to the first place; the path to read afterwards.
fs::path MoveToPrimary(const fs::path& older, const fs::path& primary) {
    std::error_code ec;
    if (primary.has_parent_path()) fs::create_directories(primary.parent_path(), ec);
    if (ec) return older;
    std::string bytes, why;
    // On failure the older path is returned, so the load can still go on from there. The older
    // file is not removed in either case.
    if (!ReadOne(older, bytes, why) || !WriteOne(primary, bytes, why)) return older;
    return primary;
}

}  // namespace

bool ReadOne(const fs::path& path, std::string& bytes, std::string& error) {
    auto text = ReadFile(path);
    if (!text) {
        error = "cannot read " + path.string();
        return false;
    }
    bytes = std::move(*text);
    return true;
}

bool WriteOne(const fs::path& path, std::string_view bytes, std::string& error) {
    return WriteFileAtomically(path, bytes, &error);
}

std::string KeepDamaged(const fs::path& path, std::string_view reason) {
    // The reason may quote names read from the file itself.
    std::string why = EscapeBytes(path.string()) + ": " + EscapeBytes(reason);
    // The move comes before the log entry, which names the new place. An empty path means the file
    // could not be moved.
    fs::path aside = SetAsideDamaged(path);
    Log::Error("save file " + why + "; kept as " +
               (aside.empty() ? std::string("nothing (it could not be moved)")
                              : EscapeBytes(aside.string())));
    return why;
}

std::vector<Copy> Candidates(std::string_view fileName, std::string& error) {
    fs::path primary = PathUtil::GetPath(fileName);
    fs::path older = PathUtil::GetKorvelPersistentDataPath(fileName);
    std::error_code ec;
    // Two spellings of one file must count once, or the same bytes would be tried twice.
    bool samePlace = fs::weakly_canonical(primary, ec) == fs::weakly_canonical(older, ec);
    bool hasPrimary = IsFile(primary);
    bool hasOlder = !samePlace && IsFile(older);

    std::vector<fs::path> paths;
    // Equal times favour the first place.
    if (hasPrimary && hasOlder) {
        // A save that fell back to the older place leaves that copy the newer one.
        if (Modified(older) > Modified(primary))
            paths = {older, primary};
        else
            paths = {primary, older};
    } else if (hasPrimary) {
        paths = {primary};
    } else if (hasOlder) {
        paths = {MoveToPrimary(older, primary)};
    }
    // An unreadable file is left out and the first reason kept, even if the other copy is read. A
    // filled error therefore does not mean an empty result.
    std::vector<Copy> copies;
    for (auto& p : paths) {
        Copy c{p, {}};
        std::string why;
        if (ReadOne(p, c.bytes, why))
            copies.push_back(std::move(c));
        else if (error.empty())
            error = why;
    }
    return copies;
}

bool Write(std::string_view fileName, std::string_view bytes, std::string& error) {
    std::string firstError;
    if (WriteOne(PathUtil::GetPath(fileName), bytes, firstError)) return true;
    std::string olderError;
    if (WriteOne(PathUtil::GetKorvelPersistentDataPath(fileName), bytes, olderError)) return true;
    // Set only when both places fail; a save that reached the second place leaves error untouched.
    error = firstError + "; " + olderError;
    return false;
}

}  // namespace bm::save_files
