#pragma once
// The small file cache of downloaded cross-promotion videos in the persistent-data folder: one
// file per address, at most 20 kept (the oldest go first), a download written to a temporary
// name and moved to its cache name only when complete.

#include <filesystem>
#include <functional>
#include <string>

namespace bm {

class DownloadManager {
public:
    static constexpr const char* PREFIX = "vdad_";
    static constexpr const char* TMP = ".tmp";
    static constexpr int MAX_CACHE_NUM = 20;

    std::string localFile;
    std::string url;
    // True when the file was just downloaded, false when it was already cached. After a
    // download it runs on the download's worker thread.
    std::function<void(bool)> onCompletedAction;
    // A failed download: the reason, on the worker thread as well.
    std::function<void(const std::string&)> onFailedAction;

    // An empty address does nothing and never calls back.
    void DownloadFile(const std::string& address, std::function<void(bool)> onCompleted);

    // The cache path of an address: "vdad_", the address in Base64 with the file-name-safe
    // alphabet, then its extension when it has a plain one.
    static std::string GetLocalFile(const std::string& address);
    static bool IsFileExit(const std::string& address);
    // Deletes the oldest "vdad_" files (temporary ones included) until at most 20 remain.
    static void TrimCache(const std::filesystem::path& folder);
};

}  // namespace bm
