#pragma once
// Downloads one address into a file on a worker thread, with libcurl in the media module, which
// the first download loads. Only the allowed protocols are followed (http and https unless
// changed), redirects included, so an address handed in from outside can never read a local
// file. Without the module every download fails with the reason.

#include <filesystem>
#include <functional>
#include <string>

namespace bm {

class HttpDownload {
public:
    // ok is true when the whole body reached the file; on failure the file may hold a part and
    // error says why. Runs on the worker thread: log and touch the scene on the main thread.
    using Done = std::function<void(bool ok, const std::string& error)>;

    static void Start(const std::string& url, const std::filesystem::path& file, Done done);
    // A comma-separated curl protocol list; tests add "file" to serve videos from disk.
    static void SetAllowedProtocols(std::string protocols);
    // Blocks until every running download has called back (tests, shutdown).
    static void WaitForAll();
    // Aborts every running download and joins its thread; their callbacks are not called. The
    // game calls it on the way out, before the scene that asked for the downloads goes.
    static void CancelAll();
};

}  // namespace bm
