/*
 * Opens a decoder on a worker and then drives it from Update(). Prepare() starts the opening,
 * Update() polls it and calls FinishPreparing(), which takes the decoder over; from then on time_
 * is the clock, and ShowFrame() asks the decoder for the picture at that time. While opening_ is
 * valid no decoder_ is set, so the two together tell whether the player is idle, opening or
 * prepared.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/ui/texture.h"

namespace bm {
namespace {

VideoDecoder::Factory& Factory() {
    static VideoDecoder::Factory factory;
    return factory;
}

}  // namespace

void VideoPlayer::SetDecoderFactory(VideoDecoder::Factory factory) {
    Factory() = std::move(factory);
}

VideoPlayer::~VideoPlayer() {
    // A source still opening is waited for: its worker must not outlive the player.
    if (opening_.valid()) opening_.wait();
}

void VideoPlayer::Fields(FieldReader& f) {
    f("url", url)("isLooping", isLooping);
}

void VideoPlayer::Prepare() {
    if (opening_.valid()) return;
    decoder_.reset();
    playing_ = false;
    time_ = 0;
    // Copied for the worker, so a new factory or url counts from the next Prepare() on.
    VideoDecoder::Factory factory = Factory();
    std::string source = url;
    opening_ = std::async(std::launch::async, [factory, source] {
        std::unique_ptr<VideoDecoder> decoder = factory ? factory() : VideoDecoder::CreateDefault();
        // A failure without a reason becomes null, since FinishPreparing() knows a failed decoder
        // by its error text.
        if (decoder && !decoder->Open(source) && decoder->error().empty())
            return std::unique_ptr<VideoDecoder>();
        return decoder;
    });
}

void VideoPlayer::Update() {
    if (opening_.valid()) World::Get().KeepTicking();
    // A headless clock runs far ahead of the worker: it waits for the source, which a window
    // would have seen open by now, so that what is captured shows the video.
    if (opening_.valid() && Application::isHeadless()) opening_.wait_for(std::chrono::seconds(5));
    if (opening_.valid() &&
        opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        FinishPreparing();
        return;
    }
    if (!playing_ || !decoder_) return;
    World::Get().KeepTicking();
    time_ += Time::unscaledDeltaTime();
    double len = length();
    if (len > 0 && time_ >= len) {
        if (isLooping) {
            // With a length of 2, time 2.03 becomes 0.03; the decoder goes back to the start and
            // reads on up to that time.
            time_ = std::fmod(time_, len);
            decoder_->Seek(0);
        } else {
            time_ = len;
            // Cleared before the notice, so a listener may call Play() again from it.
            playing_ = false;
        }
        ShowFrame();
        loopPointReached.Invoke(this);
        return;
    }
    ShowFrame();
}

void VideoPlayer::FinishPreparing() {
    // get() also makes opening_ invalid, which lets a later Prepare() start.
    std::unique_ptr<VideoDecoder> decoder = opening_.get();
    if (!decoder || !decoder->error().empty()) {
        std::string reason = decoder ? decoder->error() : "cannot open " + url;
        Log::Warning("video: cannot play: " + reason);
        errorReceived.Invoke(this, reason);
        return;
    }
    decoder_ = std::move(decoder);
    const VideoDecoder::Info info = decoder_->info();
    if (!targetTexture) targetTexture = Texture::Create(info.width, info.height, Color::Black());
    ShowFrame();
    prepareCompleted.Invoke(this);
    // Tested after the listeners ran: one may have called Pause(), which clears the wish to play,
    // or Prepare(), which drops the decoder.
    if (playWhenPrepared_ && decoder_) {
        playWhenPrepared_ = false;
        playing_ = true;
    }
}

void VideoPlayer::ShowFrame() {
    if (decoder_ && targetTexture) decoder_->ShowFrameAt(time_, *targetTexture);
}

void VideoPlayer::Play() {
    if (!decoder_) {
        playWhenPrepared_ = true;
        if (!opening_.valid()) Prepare();
        return;
    }
    if (!isLooping && time_ >= length()) SetTime(0);
    playing_ = true;
}

void VideoPlayer::Pause() {
    playing_ = false;
    playWhenPrepared_ = false;
}

void VideoPlayer::Stop() {
    Pause();
    if (decoder_) SetTime(0);
}

double VideoPlayer::length() const {
    double rate = frameRate();
    return rate > 0 ? static_cast<double>(frameCount()) / rate : 0;
}

void VideoPlayer::SetTime(double seconds) {
    if (!decoder_) return;
    // A time of 99 in a 2 second video lands on 2. The frame is shown at once, so seeking works
    // while paused too.
    time_ = std::clamp(seconds, 0.0, std::max(0.0, length()));
    decoder_->Seek(time_);
    ShowFrame();
}

}  // namespace bm
