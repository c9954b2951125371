#include "engine/http/http_download.h"

#include <curl/curl.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace bm {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
// A transfer slower than 1 byte a second for 30 s is given up.
constexpr long kLowSpeedSeconds = 30;

struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    std::string protocols = "http,https";
};

// Never destroyed: a download still running when the program exits must not find its
// bookkeeping gone.
Workers& State() {
    static Workers* workers = new Workers;
    return *workers;
}

size_t WriteToFile(char* data, size_t size, size_t count, void* file) {
    return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

// The reason of a failure, or "" when the whole body reached the file.
std::string Transfer(const std::string& url, const std::filesystem::path& file,
                     const std::string& protocols) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return "cannot write " + file.string();
    CURL* curl = curl_easy_init();
    CURLcode code = CURLE_FAILED_INIT;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols.c_str());
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteToFile);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, out);
        code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
    }
    bool closed = std::fclose(out) == 0;
    if (code != CURLE_OK) return curl_easy_strerror(code);
    return closed ? "" : "cannot write " + file.string();
}

}  // namespace

void HttpDownload::SetAllowedProtocols(std::string protocols) {
    std::lock_guard lock(State().mutex);
    State().protocols = std::move(protocols);
}

void HttpDownload::Start(const std::string& url, const std::filesystem::path& file, Done done) {
    static std::once_flag init;
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::string protocols;
    {
        std::lock_guard lock(State().mutex);
        ++State().running;
        protocols = State().protocols;
    }
    std::thread([url, file, done = std::move(done), protocols] {
        std::string error = Transfer(url, file, protocols);
        if (done) done(error.empty(), error);
        std::lock_guard lock(State().mutex);
        if (--State().running == 0) State().idle.notify_all();
    }).detach();
}

void HttpDownload::WaitForAll() {
    std::unique_lock lock(State().mutex);
    State().idle.wait(lock, [] { return State().running == 0; });
}

}  // namespace bm
