#include "engine/http/http_download.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace bm {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
// A transfer slower than 1 byte a second for 30 s is given up.
constexpr long kLowSpeedSeconds = 30;

struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
};

struct Workers {
    std::mutex mutex;
    std::condition_variable idle;
    int running = 0;
    std::string protocols = "http,https";
    std::vector<Worker> workers;
    std::atomic<bool> cancelling{false};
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

int AbortWhenCancelling(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return State().cancelling.load() ? 1 : 0;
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
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenCancelling);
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
    std::vector<Worker> ended;
    std::lock_guard lock(State().mutex);
    auto& workers = State().workers;
    for (auto it = workers.begin(); it != workers.end();)
        if (it->finished->load()) {
            ended.push_back(std::move(*it));
            it = workers.erase(it);
        } else {
            ++it;
        }
    ++State().running;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::string protocols = State().protocols;
    std::thread thread([url, file, done = std::move(done), protocols, finished]() mutable {
        std::string error = Transfer(url, file, protocols);
        // A download cancelled at shutdown reports nothing: whoever waited for it is going away.
        if (done && !State().cancelling.load()) done(error.empty(), error);
        done = nullptr;
        std::lock_guard lock(State().mutex);
        finished->store(true);
        if (--State().running == 0) State().idle.notify_all();
    });
    workers.push_back({std::move(thread), std::move(finished)});
    // An ended worker marked itself under the lock we hold, so only its return is left to join.
    for (auto& w : ended) w.thread.join();
}

void HttpDownload::WaitForAll() {
    std::unique_lock lock(State().mutex);
    State().idle.wait(lock, [] { return State().running == 0; });
}

void HttpDownload::CancelAll() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(State().mutex);
        workers.swap(State().workers);
        State().cancelling = true;
    }
    for (auto& w : workers) w.thread.join();
    State().cancelling = false;
}

}  // namespace bm
