#include "engine/video/module_video_decoder.h"

#include <cstdint>

#include "engine/media/media_module.h"
#include "engine/ui/texture.h"

namespace bm {

std::unique_ptr<VideoDecoder> VideoDecoder::CreateDefault() {
    return std::make_unique<ModuleVideoDecoder>();
}

ModuleVideoDecoder::~ModuleVideoDecoder() {
    if (video_) media_->videoClose(video_);
}

bool ModuleVideoDecoder::Open(const std::string& url) {
    if (url.empty()) {
        error_ = "no video address";
        return false;
    }
    if (video_) media_->videoClose(video_);
    video_ = nullptr;
    char error[512] = {};
    // An MP4 file plays on the video module's few libraries; anything else on the whole set.
    media_ = MediaModule::Video();
    if (media_) video_ = media_->videoOpen(url.c_str(), error, sizeof error);
    if (!video_) {
        media_ = MediaModule::Get();
        if (!media_) {
            error_ = "videos are off: " + MediaModule::problem();
            return false;
        }
        error[0] = 0;
        video_ = media_->videoOpen(url.c_str(), error, sizeof error);
    }
    if (!video_) {
        error_ = error[0] ? error : "cannot open " + url;
        return false;
    }
    media_->videoInfo(video_, &info_.width, &info_.height, &info_.frameRate, &info_.frameCount);
    return true;
}

bool ModuleVideoDecoder::ShowFrameAt(double seconds, Texture& target) {
    int w = target.width(), h = target.height();
    if (!video_ || w <= 0 || h <= 0) return false;
    // Frames are converted straight into the texture, with no frame-sized buffer between. The
    // scaler writes whole blocks of pixels: a row whose width is no multiple of its block runs a
    // little past its end, the last one past the pixels, into the texture's slack.
    constexpr size_t kScalerSlack = 64 * 4;
    return target.Rewrite(kScalerSlack, [&](std::uint8_t* rgba) {
        return media_->videoFrameAt(video_, seconds, rgba, w, h) != 0;
    });
}

void ModuleVideoDecoder::Seek(double seconds) {
    if (video_) media_->videoSeek(video_, seconds);
}

}  // namespace bm
