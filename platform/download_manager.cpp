/*
 * Turns a web address into a stable file path and fetches the file only when that path does not
 * exist yet. DownloadFile answers at once on a cache hit; otherwise it creates the folder, trims
 * old files and hands the transfer to HttpDownload, whose completion renames the temporary file.
 * The path depends on the address alone, so a later run finds the same file again.
 */
#include "platform/download_manager.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "engine/core/application.h"
#include "engine/http/http_download.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

// Longer encodings would pass the file system's name limit: such addresses are named by hash.
constexpr size_t kMaxEncodedLength = 200;
// Counted without the dot. With the prefix, the longest encoding, the extension and ".tmp", a name
// reaches at most 5 + 200 + 9 + 4 = 218 characters.
constexpr size_t kMaxExtensionLength = 8;

// Packs three bytes into 24 bits and writes them as four 6-bit characters: "Man" becomes "TWFu".
// The last two alphabet characters replace "+" and "/", as a slash would split the file name.
std::string Base64FileSafe(const std::string& bytes) {
    static const char* kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The unsigned casts matter where char is signed: a byte above 127 would otherwise extend
        // its sign over the neighbouring bits.
        std::uint32_t n = (std::uint8_t(bytes[i]) << 16) | (std::uint8_t(bytes[i + 1]) << 8) |
                          std::uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
    }
    // One or two bytes are left over and padded to four characters: "M" gives "TQ==", "Ma" gives
    // "TWE=".
    if (i < bytes.size()) {
        std::uint32_t n = std::uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= std::uint8_t(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Mixes the bytes one by one into a 64-bit value that wraps on overflow, then writes "h" and 16
// hex digits. Changing either constant would rename the files, and those already cached would no
// longer be found.
std::string HashName(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : bytes) h = (h ^ std::uint8_t(c)) * 1099511628211ull;
    static const char* kHex = "0123456789abcdef";
    std::string out = "h";
    for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(h >> shift) & 15];
    return out;
}

// The extension of the address's last path segment, query and fragment left out; only letters
// and digits, so no address can reach outside the cache folder.
std::string Extension(const std::string& address) {
    std::string path = address.substr(0, address.find_first_of("?#"));
    size_t slash = path.find_last_of("/\\");
    size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/clip" has no extension, while
    // "clip.mp4?x=1" gives ".mp4".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    if (ext.size() < 2 || ext.size() > kMaxExtensionLength + 1) return "";
    bool plain = std::all_of(ext.begin() + 1, ext.end(), [](unsigned char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    return plain ? ext : "";
}

}  // namespace

std::string DownloadManager::GetLocalFile(const std::string& address) {
    std::string encoded = Base64FileSafe(address);
    // Four characters per three bytes: 150 bytes encode to exactly 200 and keep their encoding,
    // 151 encode to 204 and are hashed.
    if (encoded.size() > kMaxEncodedLength) encoded = HashName(address);
    std::filesystem::path folder = Application::persistentDataPath();
    return (folder / (PREFIX + encoded + Extension(address))).string();
}

bool DownloadManager::IsFileExit(const std::string& address) {
    std::error_code ec;
    // With the error code a failed check does not throw and reads as absent.
    return std::filesystem::exists(GetLocalFile(address), ec);
}

void DownloadManager::TrimCache(const std::filesystem::path& folder) {
    std::error_code ec;
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        if (!entry.path().filename().string().starts_with(PREFIX)) continue;
        files.emplace_back(entry.last_write_time(ec), entry.path());
    }
    if (files.size() <= static_cast<size_t>(MAX_CACHE_NUM)) return;
    // Pairs compare by write time first, so the oldest files come to the front; equal times are
    // ordered by path. With 23 files the first three are removed.
    std::sort(files.begin(), files.end());
    size_t excess = files.size() - MAX_CACHE_NUM;
    for (size_t i = 0; i < excess; ++i) std::filesystem::remove(files[i].second, ec);
}

void DownloadManager::DownloadFile(const std::string& address,
                                   std::function<void(bool)> onCompleted) {
    if (address.empty()) return;
    url = address;
    onCompletedAction = std::move(onCompleted);
    // Set before any callback, so that a caller told of a cache hit can already read the path
    // here.
    localFile = GetLocalFile(address);
    std::error_code ec;
    if (std::filesystem::exists(localFile, ec)) {
        if (onCompletedAction) onCompletedAction(false);
        return;
    }
    std::filesystem::path folder = std::filesystem::path(localFile).parent_path();
    std::filesystem::create_directories(folder, ec);
    TrimCache(folder);
    // The completion runs on another thread, perhaps after this manager is gone, so it captures
    // copies and never touches the members. Both callbacks must therefore be set before the
    // transfer starts.
    std::string target = localFile;
    std::string temporary = target + TMP;
    auto completed = onCompletedAction;
    auto failed = onFailedAction;
    HttpDownload::Start(address, temporary,
                        [target, temporary, completed, failed](bool ok, const std::string& error) {
                            std::error_code moved;
                            // The final name appears only after a complete transfer, so the
                            // existence check above cannot take a partial file for a cached one. A
                            // failed rename is reported as a failed download.
                            if (ok) std::filesystem::rename(temporary, target, moved);
                            if (ok && !moved) {
                                if (completed) completed(true);
                            } else if (failed) {
                                failed(ok ? "cannot keep " + target : error);
                            }
                        });
    PlatformUtils::ReportEvent("ig_float_ads", "download_video", "");
}

}  // namespace bm
