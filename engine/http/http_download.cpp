#include "engine/http/http_download.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/media/media_module.h"

namespace bm {
namespace {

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

int AbortWhenCancelling(void*) {
    return State().cancelling.load() ? 1 : 0;
}

// The reason of a failure, or "" when the whole body reached the file.
std::string Transfer(const BmMediaApi* media, const std::string& url,
                     const std::filesystem::path& file, const std::string& protocols) {
    if (!media) return "downloads are off: " + MediaModule::problem();
    char error[512] = {};
    int ok = media->download(url.c_str(), file.c_str(), protocols.c_str(), AbortWhenCancelling,
                             nullptr, error, sizeof error);
    return ok ? "" : (error[0] ? std::string(error) : "the download failed");
}

}  // namespace

void HttpDownload::SetAllowedProtocols(std::string protocols) {
    std::lock_guard lock(State().mutex);
    State().protocols = std::move(protocols);
}

void HttpDownload::Start(const std::string& url, const std::filesystem::path& file, Done done) {
    // The media module (libcurl) is loaded by the first download, not at start-up.
    const BmMediaApi* media = MediaModule::Get();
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
    std::thread thread([media, url, file, done = std::move(done), protocols, finished]() mutable {
        std::string error = Transfer(media, url, file, protocols);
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
