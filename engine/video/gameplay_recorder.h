#pragma once
// Records the frames the game draws into an H.264 MP4 video: at a fixed frame rate on the clock
// of the frame loop, scaled to the size asked for, with pause and resume (a paused span is not
// in the video), stop and cancel. Encoding runs on a thread of its own (RecordingEncoder); the
// finished file is handed to the caller's callback on the main thread, between frames. Without
// the media module a recording does not start, and says why in the log.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace bm {

class RecordingEncoder;
class RenderSystem;

struct RecordConfig {
    int width = 540;
    int height = 960;
    int frameRate = 30;
    int bitRate = 0;           // 0: the encoder's default
    int keyFrameInterval = 0;  // 0: the encoder's default
    // Where the finished file goes (its name is the recorder's own).
    std::filesystem::path folder;
};

class GameplayRecorder : public EngineSystem {
public:
    // The path of the finished video; empty when nothing was kept (cancelled or failed).
    using Finished = std::function<void(const std::string& path)>;

    // Takes the frames that render system draws; null: only what TakePicture is given.
    explicit GameplayRecorder(RenderSystem* frames);
    // A recording still running is dropped with its file; its callback is not called.
    ~GameplayRecorder() override;

    // The world's recorder; null when none was added.
    static GameplayRecorder* Instance() { return instance_; }

    // False, with a log line, when a recording runs already or cannot start.
    bool StartRecording(const RecordConfig& config, Finished finished);
    void StopRecording();
    void CancelRecording();
    void PauseRecording();
    void ResumeRecording();
    bool IsRecording() const { return recording_; }
    bool IsPaused() const { return recording_ && paused_; }
    // The frames drawn now would be taken: a loop that draws only on demand draws them.
    bool WantsFrames() const { return recording_ && !paused_; }
    // Seconds in the video so far.
    double RecordedSeconds() const;

    // A picture of BGRA rows for the frame now, from another source than the render system.
    void TakePicture(const std::uint8_t* bgra, int width, int height, int stride);
    // Pictures left out since the start because the encoder was behind.
    long droppedPictures() const { return dropped_; }
    // Waits for the encoder to finish what it was given (tests and benchmarks only).
    void WaitForEncoder();

    void PreUpdate() override;
    void Render() override;

private:
    struct Pending {
        long id = 0;
        Finished finished;
    };
    // The frame slot due now, or -1 when none is.
    long DueSlot() const;
    void Deliver();

    RenderSystem* frames_;
    std::unique_ptr<RecordingEncoder> encoder_;
    std::vector<Pending> pending_;
    RecordConfig config_;
    long sessionId_ = 0;
    long lastSlot_ = -1;
    long dropped_ = 0;
    long count_ = 0;
    double secondsBefore_ = 0;  // recorded before the running span
    double spanStart_ = 0;
    bool recording_ = false;
    bool paused_ = false;
    static inline GameplayRecorder* instance_ = nullptr;
};

}  // namespace bm
