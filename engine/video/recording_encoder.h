#pragma once
// The encoder thread behind the gameplay recorder: pictures wait in a small fixed pool of buffers
// and are encoded in order on a thread of its own, so the frame loop never waits; with every
// buffer queued a picture is dropped and the one before it is shown longer. A recording is
// written under its final name plus ".part" and renamed only once the video is whole, so a
// crash or a kill never leaves a file under the final name.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct BmMediaApi;

namespace bm {

class RecordingEncoder {
public:
    struct Picture {
        std::vector<std::uint8_t> bgra;
        int width = 0;
        int height = 0;
        int stride() const { return width * 4; }
    };
    struct Video {
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        int frameRate = 30;
        int bitRate = 0;
        int keyFrameInterval = 0;
    };
    // How a recording ended: the finished file, or none with the reason (empty when cancelled).
    struct Result {
        long id = 0;
        std::string file;
        std::string error;
    };

    static constexpr int kPoolSize = 6;
    static constexpr const char* kPartSuffix = ".part";

    explicit RecordingEncoder(const BmMediaApi& media);
    // Whatever still runs is abandoned and its part file removed.
    ~RecordingEncoder();
    RecordingEncoder(const RecordingEncoder&) = delete;
    RecordingEncoder& operator=(const RecordingEncoder&) = delete;

    // The recordings that follow go to this video until Finish or Cancel; returns its id.
    long Begin(const Video& video);
    // A free buffer for a width x height picture, or null when all are queued.
    Picture* Acquire(int width, int height);
    // The picture shows from frame index pts on; indices rise from one call to the next.
    void Submit(Picture* picture, long pts);
    // Gives back a buffer from Acquire that will not be submitted.
    void Release(Picture* picture);
    // Ends the video after frames frames (the last picture stands until then).
    void Finish(long frames);
    // Drops the video and its file; what is queued for it is not encoded.
    void Cancel();
    // The recordings ended since the last call, in order; for the main thread.
    std::vector<Result> TakeResults();
    // Waits until everything queued so far is done (tests, benchmarks).
    void WaitIdle();

private:
    enum class Kind { Begin, Frame, Finish, Cancel };
    struct Job {
        Kind kind = Kind::Frame;
        long id = 0;
        Video video;
        Picture* picture = nullptr;
        long pts = 0;
    };
    struct Current;
    static Job MakeJob(Kind kind, long id) {
        Job job;
        job.kind = kind;
        job.id = id;
        return job;
    }

    void Run();
    void Handle(Job& job, Current& current);
    void Post(Job job);

    const BmMediaApi& media_;
    std::vector<std::unique_ptr<Picture>> pool_;
    std::vector<Picture*> free_;
    std::deque<Job> jobs_;
    std::vector<Result> results_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    long nextId_ = 0;
    std::set<long> cancelled_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace bm
