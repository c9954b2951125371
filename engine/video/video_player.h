#pragma once
// Plays one video (a file or an address) into a texture on real time: prepare, play, pause,
// seek, loop. Preparing opens the source on a worker thread; the prepared, error and end notices
// come in a later frame's update, never inside the call that asked.

#include <future>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine_event.h"
#include "engine/video/video_decoder.h"

namespace bm {

class Texture;

class VideoPlayer : public Component {
public:
    std::string url;
    bool isLooping = false;
    // Frames go here; made in the video's own size at preparation when none is set.
    std::shared_ptr<Texture> targetTexture;

    EngineEvent<VideoPlayer*> prepareCompleted;
    EngineEvent<VideoPlayer*> loopPointReached;
    EngineEvent<VideoPlayer*, std::string> errorReceived;

    ~VideoPlayer() override;
    void Fields(FieldReader& f) override;
    void Update() override;

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    bool isPrepared() const { return decoder_ != nullptr; }
    bool isPlaying() const { return playing_; }
    // The position in seconds; setting it seeks once prepared.
    double time() const { return time_; }
    void SetTime(double seconds);
    long frameCount() const { return decoder_ ? decoder_->info().frameCount : 0; }
    double frameRate() const { return decoder_ ? decoder_->info().frameRate : 0; }
    double length() const;

    // Tests hand in decoders of their own; an empty factory restores FFmpeg's.
    static void SetDecoderFactory(VideoDecoder::Factory factory);

private:
    void FinishPreparing();
    void ShowFrame();

    std::future<std::unique_ptr<VideoDecoder>> opening_;
    std::unique_ptr<VideoDecoder> decoder_;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    double time_ = 0;
};

}  // namespace bm
