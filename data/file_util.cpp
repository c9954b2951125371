/*
 * Reads and writes whole files for the public methods through two helpers, Save and Load, so text
 * and binary calls behave alike. Both helpers log a failure and return false, while deleting and
 * moving use error codes and stay silent.
 */
#include "data/file_util.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace bm {
namespace {

namespace fs = std::filesystem;

bool Save(const std::string& path, std::string_view bytes) {
    if (path.empty() || !WriteFileAtomically(path, bytes)) {
        Log::Error("Save file '" + path + "' failed!");
        return false;
    }
    return true;
}

bool Load(const std::string& path, std::string& out) {
    std::error_code ec;
    // The regular-file check turns folders and missing paths into a failed load. The output string
    // is assigned only after a successful read, so a failure leaves it unchanged.
    auto bytes = fs::is_regular_file(path, ec) ? ReadFile(path) : std::nullopt;
    if (!bytes) {
        Log::Error("Load file '" + path + "' failed!");
        return false;
    }
    out = std::move(*bytes);
    return true;
}

}  // namespace

bool FileUtil::SaveBin(const std::string& path, std::string_view bytes) {
    return Save(path, bytes);
}

void FileUtil::DeleteFile(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

void FileUtil::MoveFile(const std::string& sourcePath, const std::string& destPath) {
    std::error_code ec;
    fs::rename(sourcePath, destPath, ec);
    if (!ec) return;
    // Across file systems a rename fails; copy and remove instead.
    if (fs::copy_file(sourcePath, destPath, fs::copy_options::overwrite_existing, ec))
        fs::remove(sourcePath, ec);
}

bool FileUtil::LoadString(const std::string& path, std::string& data) {
    return Load(path, data);
}

bool FileUtil::SaveString(const std::string& path, std::string_view data) {
    return Save(path, data);
}

bool FileUtil::LoadBin(const std::string& path, std::string& bytes) {
    return Load(path, bytes);
}

}  // namespace bm
