/*
 * Turns the frame loop's unscaled clock into numbered frame slots and gives the encoder at most
 * one picture for each. Render and TakePicture are the two sources, and both ask DueSlot whether a
 * picture is needed. StartRecording stores the caller's callback under the encoder's session id;
 * stop and cancel only tell the encoder how to end. The result comes back later, when Deliver
 * matches the id and runs the callback.
 */
#include "engine/video/gameplay_recorder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/media/media_module.h"
#include "engine/render/render_system.h"
#include "engine/video/recording_encoder.h"

namespace bm {
namespace {

// File naming and the cleanup of left parts both use this prefix and must agree on it.
constexpr const char* kFilePrefix = "gameplay_";

// Part files a killed run left behind are of no use to anyone.
void RemoveLeftParts(const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(kFilePrefix) && name.ends_with(RecordingEncoder::kPartSuffix))
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

GameplayRecorder::GameplayRecorder(RenderSystem* frames) : frames_(frames) {
    instance_ = this;
}

GameplayRecorder::~GameplayRecorder() {
    if (instance_ == this) instance_ = nullptr;
    // Callbacks are dropped before the encoder is torn down, so an unfinished recording calls
    // nobody.
    pending_.clear();
    encoder_.reset();
}

double GameplayRecorder::RecordedSeconds() const {
    if (!recording_) return 0;
    // With 3 seconds from earlier spans and a span begun at 10, the result at time 12 is 5; while
    // paused it stays at 3.
    return secondsBefore_ + (paused_ ? 0 : Time::unscaledTime() - spanStart_);
}

bool GameplayRecorder::StartRecording(const RecordConfig& config, Finished finished) {
    if (recording_) {
        Log::Warning("gameplay recorder: a recording runs already");
        return false;
    }
    if (config.width <= 0 || config.height <= 0 || config.frameRate <= 0 || config.folder.empty()) {
        Log::Error("gameplay recorder: no size, rate or folder for the video");
        return false;
    }
    // The encoder is kept for later recordings. If the module is not found it stays null, and the
    // next start asks again.
    if (!encoder_) {
        const BmMediaApi* media = MediaModule::Get();
        if (!media) {
            Log::Error("gameplay recording is off: " + MediaModule::problem());
            return false;
        }
        encoder_ = std::make_unique<RecordingEncoder>(*media);
    }
    std::error_code ec;
    std::filesystem::create_directories(config.folder, ec);
    // The folder itself is tested because create_directories also returns false for one that
    // exists.
    if (!std::filesystem::is_directory(config.folder, ec)) {
        Log::Error("gameplay recorder: cannot use the folder " + config.folder.string());
        return false;
    }
    RemoveLeftParts(config.folder);
    config_ = config;
    RecordingEncoder::Video video;
    // The process id and a running count keep names apart between processes and between
    // recordings, as in gameplay_4242_1.mp4.
    video.file = config.folder / (std::string(kFilePrefix) + std::to_string(getpid()) + "_" +
                                  std::to_string(++count_) + ".mp4");
    video.width = config.width;
    video.height = config.height;
    video.frameRate = config.frameRate;
    video.bitRate = config.bitRate;
    video.keyFrameInterval = config.keyFrameInterval;
    sessionId_ = encoder_->Begin(video);
    pending_.push_back({sessionId_, std::move(finished)});
    recording_ = true;
    paused_ = false;
    secondsBefore_ = 0;
    spanStart_ = Time::unscaledTime();
    // With -1 as the last slot, slot 0 is due at once.
    lastSlot_ = -1;
    // The first slot needs a picture even where only changed frames are drawn.
    RenderSystem::MarkChanged();
    return true;
}

void GameplayRecorder::StopRecording() {
    if (!recording_) return;
    // Read before the flag is cleared, since RecordedSeconds returns 0 once recording_ is false.
    double seconds = RecordedSeconds();
    // The length follows the clock, but never cuts off a taken slot: 2.5 seconds at 30 per second
    // is 75 frames, or 76 if slot 75 was already filled.
    long frames = std::max(lastSlot_ + 1, std::lround(seconds * config_.frameRate));
    recording_ = false;
    paused_ = false;
    encoder_->Finish(frames);
}

void GameplayRecorder::CancelRecording() {
    if (!recording_) return;
    recording_ = false;
    paused_ = false;
    encoder_->Cancel();
}

void GameplayRecorder::PauseRecording() {
    if (!recording_ || paused_) return;
    // The running span must be added before paused_ is set, or RecordedSeconds would leave it out.
    secondsBefore_ = RecordedSeconds();
    paused_ = true;
}

void GameplayRecorder::ResumeRecording() {
    if (!recording_ || !paused_) return;
    paused_ = false;
    spanStart_ = Time::unscaledTime();
    RenderSystem::MarkChanged();
}

long GameplayRecorder::DueSlot() const {
    if (!WantsFrames()) return -1;
    // The small addition keeps a product that rounding left just under a whole number, such as
    // 2.9999999, in slot 3. At 30 per second, a frame drawn 1/60 second after the start computes
    // 0.5, still slot 0, and is skipped if that slot is taken.
    auto slot = static_cast<long>(std::floor(RecordedSeconds() * config_.frameRate + 1e-6));
    return slot > lastSlot_ ? slot : -1;
}

void GameplayRecorder::TakePicture(const std::uint8_t* bgra, int width, int height, int stride) {
    long slot = DueSlot();
    if (slot < 0 || !bgra) return;
    RecordingEncoder::Picture* picture = encoder_->Acquire(width, height);
    // The slot counts as used even without a free picture, so a busy encoder costs one picture and
    // no later frame retries the slot.
    lastSlot_ = slot;
    if (!picture) {
        ++dropped_;
        return;
    }
    // Rows are copied one by one because the source and the encoder's picture may have different
    // strides.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture->bgra.data() + static_cast<size_t>(y) * picture->stride(),
                    bgra + static_cast<size_t>(y) * stride, static_cast<size_t>(width) * 4);
    encoder_->Submit(picture, slot);
}

void GameplayRecorder::Render() {
    // A frame that was not drawn is the one before: the encoder shows that one longer.
    if (!frames_ || !frames_->drewLastFrame()) return;
    long slot = DueSlot();
    if (slot < 0) return;
    auto area = frames_->ShownArea();
    RecordingEncoder::Picture* picture = encoder_->Acquire(area.width, area.height);
    lastSlot_ = slot;
    if (!picture) {
        ++dropped_;
        return;
    }
    if (!frames_->ReadShown(picture->bgra.data(), picture->stride())) {
        // The unused picture has to go back to the encoder. The slot stays used, but this does not
        // count as dropped.
        encoder_->Release(picture);
        return;
    }
    encoder_->Submit(picture, slot);
}

void GameplayRecorder::PreUpdate() {
    Deliver();
}

void GameplayRecorder::Deliver() {
    if (!encoder_) return;
    for (auto& result : encoder_->TakeResults()) {
        auto it = std::find_if(pending_.begin(), pending_.end(),
                               [&result](const Pending& p) { return p.id == result.id; });
        if (it == pending_.end()) continue;
        Finished finished = std::move(it->finished);
        // The entry is removed before the callback runs, because the callback may start another
        // recording and so change pending_.
        pending_.erase(it);
        if (!result.error.empty()) Log::Error("gameplay recording failed: " + result.error);
        if (finished) finished(result.file);
    }
}

void GameplayRecorder::WaitForEncoder() {
    if (encoder_) encoder_->WaitIdle();
    // Delivering here runs the callbacks before the wait returns, without needing another frame.
    Deliver();
}

}  // namespace bm
