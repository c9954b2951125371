/*
 * Turns the recorder's calls into jobs on one queue, which a single worker thread takes in order
 * and runs against the media module's encoder functions. A video goes through Begin, then Acquire
 * and Submit for its pictures, then Finish or Cancel, and its outcome waits in results_ until
 * TakeResults. Submit, Finish and Cancel act on the newest id, so they have to follow their own
 * Begin. mutex_ guards what both sides touch, while Current belongs to the worker and carries the
 * open video from job to job.
 */
#include "engine/video/recording_encoder.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/media/media_api.h"

namespace bm {

// What the thread knows of the video it writes.
struct RecordingEncoder::Current {
    long id = 0;
    void* encoder = nullptr;
    std::filesystem::path file;
    // Highest frame index written so far; -1 while the video has no picture.
    long lastPts = -1;
    // A failure waits here until Finish, which reports it.
    std::string error;
};

namespace {

// Appends to the whole name, so clip.mp4 is written as clip.mp4.part in the same folder.
std::filesystem::path PartOf(const std::filesystem::path& file) {
    return file.string() + RecordingEncoder::kPartSuffix;
}

}  // namespace

RecordingEncoder::RecordingEncoder(const BmMediaApi& media) : media_(media) {
    for (int i = 0; i < kPoolSize; ++i) {
        pool_.push_back(std::make_unique<Picture>());
        free_.push_back(pool_.back().get());
    }
    thread_ = std::thread([this] { Run(); });
}

RecordingEncoder::~RecordingEncoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // What waits is not worth encoding any more.
        for (Job& job : jobs_)
            if (job.kind == Kind::Begin || job.kind == Kind::Frame) cancelled_.insert(job.id);
        // The newest video may have no Begin or Frame waiting, so the loop alone could miss it.
        cancelled_.insert(nextId_);
    }
    Post(MakeJob(Kind::Cancel, nextId_));
    thread_.join();
}

void RecordingEncoder::Post(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

long RecordingEncoder::Begin(const Video& video) {
    long id;
    {
        std::lock_guard lock(mutex_);
        id = ++nextId_;
    }
    Job job = MakeJob(Kind::Begin, id);
    job.video = video;
    Post(std::move(job));
    return id;
}

RecordingEncoder::Picture* RecordingEncoder::Acquire(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Picture* picture = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (free_.empty()) return nullptr;
        picture = free_.back();
        free_.pop_back();
    }
    picture->width = width;
    picture->height = height;
    // Widened before multiplying, so large sizes do not overflow int; 1280 x 720 takes 3,686,400
    // bytes. A reused buffer allocates again only when it has to grow.
    picture->bgra.resize(static_cast<size_t>(width) * height * 4);
    return picture;
}

void RecordingEncoder::Release(Picture* picture) {
    if (!picture) return;
    std::lock_guard lock(mutex_);
    free_.push_back(picture);
}

// Takes the picture over: the caller must not touch it afterwards, as the worker reads it without
// the lock and then puts it back on the free list.
void RecordingEncoder::Submit(Picture* picture, long pts) {
    long id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_;
    }
    Job job = MakeJob(Kind::Frame, id);
    job.picture = picture;
    job.pts = pts;
    Post(std::move(job));
}

void RecordingEncoder::Finish(long frames) {
    long id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_;
    }
    Job job = MakeJob(Kind::Finish, id);
    job.pts = frames;
    Post(std::move(job));
}

void RecordingEncoder::Cancel() {
    long id;
    {
        std::lock_guard lock(mutex_);
        id = nextId_;
        // Marked at once, so frames already queued are skipped; the Cancel job behind them then
        // removes the part file on the worker.
        cancelled_.insert(id);
    }
    Post(MakeJob(Kind::Cancel, id));
}

std::vector<RecordingEncoder::Result> RecordingEncoder::TakeResults() {
    std::lock_guard lock(mutex_);
    return std::exchange(results_, {});
}

void RecordingEncoder::WaitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last job may still be running after it was taken
    // off.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecordingEncoder::Run() {
    Current current;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
            wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        Handle(job, current);
        // Frames that Handle skipped come back here too, or the pool would run dry.
        if (job.picture) Release(job.picture);
    }
}

void RecordingEncoder::Handle(Job& job, Current& current) {
    bool cancelled;
    {
        std::lock_guard lock(mutex_);
        // Read once a job: a Cancel that arrives during an encode takes effect from the next job
        // on.
        cancelled = cancelled_.count(job.id) > 0;
    }
    char error[512] = {};
    auto report = [this, &current](std::string file, std::string why) {
        std::lock_guard lock(mutex_);
        results_.push_back({current.id, std::move(file), std::move(why)});
        cancelled_.erase(current.id);
    };
    // Leaves id and error in place, so the Finish or Cancel that follows still matches this video
    // and can report it.
    auto drop = [this, &current] {
        if (current.encoder) media_.encoderAbort(current.encoder);
        current.encoder = nullptr;
        std::error_code ec;
        if (!current.file.empty()) std::filesystem::remove(PartOf(current.file), ec);
    };
    switch (job.kind) {
        case Kind::Begin: {
            if (current.encoder) drop();  // never left open by the recorder; a guard all the same
            current = Current{};
            // Set even for a cancelled video, so its Cancel job finds a matching id and reports.
            current.id = job.id;
            current.file = job.video.file;
            if (cancelled) return;
            std::error_code ec;
            std::filesystem::create_directories(current.file.parent_path(), ec);
            std::filesystem::remove(PartOf(current.file), ec);
            const Video& v = job.video;
            current.encoder =
                media_.encoderOpen(PartOf(current.file).c_str(), v.width, v.height, v.frameRate,
                                   v.bitRate, v.keyFrameInterval, error, sizeof error);
            if (!current.encoder) current.error = error[0] ? error : "cannot start the video";
            return;
        }
        case Kind::Frame: {
            if (cancelled || job.id != current.id || !current.encoder || !job.picture) return;
            // A repeated or earlier index is dropped, and the picture already written there
            // stands.
            if (job.pts <= current.lastPts) return;
            Picture& p = *job.picture;
            // With index 4 written and 7 submitted, 5 and 6 go out without data, then the picture
            // at 7. Before the first picture there is nothing to repeat, so no slot is filled.
            bool ok = true;
            // The slots no picture reached show the one before.
            for (long pts = current.lastPts + 1; ok && current.lastPts >= 0 && pts < job.pts; ++pts)
                ok = media_.encoderFrame(current.encoder, nullptr, 0, 0, 0, pts, error,
                                         sizeof error) != 0;
            if (ok)
                ok = media_.encoderFrame(current.encoder, p.bgra.data(), p.width, p.height,
                                         p.stride(), job.pts, error, sizeof error) != 0;
            if (!ok) {
                current.error = error[0] ? error : "cannot encode";
                drop();
                return;
            }
            current.lastPts = job.pts;
            return;
        }
        case Kind::Finish: {
            if (job.id != current.id || cancelled) return;
            if (current.error.empty() && current.encoder && current.lastPts < 0)
                current.error = "no picture was recorded";
            if (!current.error.empty() || !current.encoder) {
                drop();
                report({}, current.error.empty() ? "the video did not start" : current.error);
                return;
            }
            bool whole = true;
            // The end is filled the same way: last picture at 7 and 10 frames in all write 8 and
            // 9.
            for (long pts = current.lastPts + 1; whole && pts < job.pts; ++pts)
                whole = media_.encoderFrame(current.encoder, nullptr, 0, 0, 0, pts, error,
                                            sizeof error) != 0;
            // Taken out first, so a later drop() cannot abort a handle that was already finished
            // or aborted.
            void* encoder = std::exchange(current.encoder, nullptr);
            if (whole)
                whole = media_.encoderFinish(encoder, error, sizeof error) != 0;
            else
                media_.encoderAbort(encoder);
            std::error_code ec;
            // Renamed after the encoder has finished; a failed rename counts as a failed
            // recording.
            if (whole) std::filesystem::rename(PartOf(current.file), current.file, ec);
            if (!whole || ec) {
                std::filesystem::remove(PartOf(current.file), ec);
                report({}, error[0] ? error : "cannot keep " + current.file.string());
                return;
            }
            report(current.file.string(), {});
            return;
        }
        case Kind::Cancel:
            if (job.id != current.id) return;
            drop();
            report({}, {});
            return;
    }
}

}  // namespace bm
