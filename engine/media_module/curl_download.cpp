// The media module's download half: one transfer with libcurl into a file.
#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/media_module/media_module_parts.h"

namespace bm::media {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
// A transfer slower than 1 byte a second for 30 s is given up.
constexpr long kLowSpeedSeconds = 30;

// libcurl takes a return other than the number of bytes it handed over as a write error. fwrite
// counts whole items, so the product turns its result back into bytes, and a full disk ends the
// transfer.
size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

// Carries the caller's callback and its context through libcurl's single user pointer. A null ask
// means the transfer is never aborted.
struct Abort {
    int (*ask)(void*);
    void* context;
};

int AskAbort(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* a = static_cast<Abort*>(abort);
    return a->ask && a->ask(a->context) ? 1 : 0;
}

// The reason of a failure, or "" when the whole body reached the file.
std::string Transfer(const std::string& url, const std::filesystem::path& file,
                     const std::string& protocols, Abort& abort) {
    // Opening empties an existing file before any connection is made, and a failed transfer leaves
    // behind what it had written.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return "cannot write " + file.string();
    CURL* curl = curl_easy_init();
    // This stays the result when curl_easy_init gives null, so that case is reported as a failure
    // too.
    CURLcode code = CURLE_FAILED_INIT;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols.c_str());
        // Redirects have a protocol list of their own in libcurl; without this line they would
        // follow its default instead of the caller's.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        // A status of 400 or above becomes an error; otherwise the server's error page would be
        // stored as the download.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
        // libcurl calls the progress callback only while this option is 0, so AskAbort depends on
        // it.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AskAbort);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &abort);
        code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    // Closing flushes what stdio still buffers, so a write error may first show here.
    bool closed = std::fclose(out) == 0;
    if (code != CURLE_OK) return curl_easy_strerror(code);
    return closed ? "" : "cannot write " + file.string();
}

}  // namespace

int Download(const char* url, const char* file, const char* protocols, int (*abort)(void*),
             void* context, char* error, int errorSize) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Abort a{abort, context};
    std::string why = Transfer(url ? url : "", file ? file : "", protocols ? protocols : "", a);
    CopyError(why, error, errorSize);
    return why.empty() ? 1 : 0;
}

}  // namespace bm::media
