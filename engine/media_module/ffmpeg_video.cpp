// The media modules' video decoder: FFmpeg's decoding of what the module's source reads, frames
// scaled into the size asked for.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/media_module/media_module_parts.h"
#include "engine/media_module/video_source.h"
#include "engine/video/video_decoder.h"

namespace bm {

// Decodes forward with one frame of look-ahead. FrameAt asks for the picture of a given time,
// DecodeNext pulls packets from source_ until a frame comes out, and Seek restarts both at another
// place. Open has to succeed before frames are asked for.
class FfmpegVideoDecoder {
public:
    using Info = VideoDecoder::Info;
    FfmpegVideoDecoder() = default;
    ~FfmpegVideoDecoder();
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    bool Open(const std::string& url);
    const Info& info() const { return info_; }
    bool FrameAt(double seconds, unsigned char* rgba, int width, int height);
    void Seek(double seconds);
    const std::string& error() const { return error_; }

private:
    bool DecodeNext();
    double FrameTime() const;
    bool Fail(const std::string& what, int code);

    std::unique_ptr<media::VideoSource> source_;
    AVCodecContext* codec_ = nullptr;
    // Decoded but not yet due; it is valid while hasNext_ is true.
    AVFrame* next_ = nullptr;
    // The newest frame whose time has come, held just for the length of one FrameAt.
    AVFrame* due_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    bool hasNext_ = false;
    // Set once the decoder is drained, so later calls return at once until Seek clears it.
    bool ended_ = false;
    Info info_;
    std::string error_;
};

}  // namespace bm

namespace bm {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

FfmpegVideoDecoder::~FfmpegVideoDecoder() {
    sws_freeContext(scaler_);
    av_frame_free(&next_);
    av_frame_free(&due_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
}

bool FfmpegVideoDecoder::Fail(const std::string& what, int code) {
    error_ = what + (code < 0 ? ": " + ErrorText(code) : "");
    return false;
}

bool FfmpegVideoDecoder::Open(const std::string& url) {
    if (url.empty()) return Fail("no video address", 0);
    // The source writes its reason straight into error_, so the failure below needs no message of
    // its own.
    source_ = media::OpenVideoSource(url, error_);
    if (!source_) return false;
    const AVCodecParameters& parameters = source_->parameters();
    const AVCodec* decoder = avcodec_find_decoder(parameters.codec_id);
    if (!decoder) return Fail("no decoder for the video in " + url, 0);
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_) return Fail("out of memory", 0);
    // One thread and no frame threads: a small video wants no more, and each thread would hold
    // pictures of its own.
    codec_->thread_count = 1;
    int code;
    if ((code = avcodec_parameters_to_context(codec_, &parameters)) < 0 ||
        (code = avcodec_open2(codec_, decoder, nullptr)) < 0)
        return Fail("cannot decode " + url, code);
    next_ = av_frame_alloc();
    due_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!next_ || !due_ || !packet_) return Fail("out of memory", 0);
    info_.width = codec_->width;
    info_.height = codec_->height;
    // Rate and count come from the container and may be 0 when it does not tell.
    info_.frameRate = source_->frameRate();
    info_.frameCount = source_->frameCount();
    if (info_.width <= 0 || info_.height <= 0) return Fail("no picture size in " + url, 0);
    return true;
}

// Gives seconds from the start of the video. With a time base of 1/90000, a pts of 180000 and a
// start time of 0.5, the result is 1.5. A frame without any timestamp counts as 0 and is therefore
// due at once.
double FfmpegVideoDecoder::FrameTime() const {
    std::int64_t pts = next_->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = next_->pts;
    return pts == AV_NOPTS_VALUE ? 0 : pts * source_->timeBase() - source_->startTime();
}

// Asks the decoder first and feeds it a packet only when it wants input, as several packets may be
// needed for one frame and several frames may follow one packet. An error other than EAGAIN
// returns false without setting ended_, so a later call tries again.
bool FfmpegVideoDecoder::DecodeNext() {
    while (!ended_) {
        int code = avcodec_receive_frame(codec_, next_);
        if (code == 0) return true;
        if (code == AVERROR_EOF) {
            ended_ = true;
            break;
        }
        if (code != AVERROR(EAGAIN)) return false;
        if (!source_->Read(packet_)) {
            // After this null packet the decoder hands out its remaining frames and then reports
            // EOF, which ends the loop.
            avcodec_send_packet(codec_, nullptr);  // drain what the decoder still holds
            continue;
        }
        avcodec_send_packet(codec_, packet_);
        // The decoder keeps its own reference to what it needs, and the packet must be empty
        // before the next Read fills it.
        av_packet_unref(packet_);
    }
    return false;
}

// Returns true only when a new picture was written; otherwise rgba is untouched and the caller
// keeps what it shows. With frames at 0.04, 0.08 and 0.12 waiting, a call for 0.1 skips the first,
// draws the second and keeps the third in next_.
bool FfmpegVideoDecoder::FrameAt(double seconds, unsigned char* rgba, int w, int h) {
    if (!codec_) return false;
    if (!hasNext_) hasNext_ = DecodeNext();
    // Only the last due frame is scaled; earlier ones are passed over.
    bool due = false;
    // The small margin lets a frame count as due when rounding puts its time a hair after the one
    // asked for.
    while (hasNext_ && FrameTime() <= seconds + 1e-6) {
        // Moving a reference overwrites its target, so the old frame has to be released first or
        // its buffers would leak. The move itself copies no pixels and leaves next_ empty.
        av_frame_unref(due_);
        av_frame_move_ref(due_, next_);
        due = true;
        hasNext_ = DecodeNext();
    }
    if (!due) return false;
    bool shown = false;
    // Without a size the due frames are still used up, so the video moves on, but the result is
    // false.
    if (w > 0 && h > 0)
        scaler_ = sws_getCachedContext(scaler_, due_->width, due_->height,
                                       static_cast<AVPixelFormat>(due_->format), w, h,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (w > 0 && h > 0 && scaler_) {
        std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
        // Rows are packed without padding, so rgba must hold w * h * 4 bytes: 1024 for 16 x 16.
        int strides[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler_, due_->data, due_->linesize, 0, due_->height, planes, strides);
        shown = true;
    }
    // The picture goes back to the decoder's pool at once.
    av_frame_unref(due_);
    return shown;
}

// The flush drops frames from the old place and also ends the drained state, so a video that has
// ended can play again. Frames between the place the source lands on and the target are passed
// over by the next FrameAt.
void FfmpegVideoDecoder::Seek(double seconds) {
    if (!codec_) return;
    source_->Seek(seconds);
    avcodec_flush_buffers(codec_);
    hasNext_ = false;
    ended_ = false;
}

}  // namespace bm

namespace bm::media {

// The returned handle is the caller's to release with VideoClose. On failure the result is null
// and the reason is in error.
void* VideoOpen(const char* url, char* error, int errorSize) {
    // Our own log line says why a video cannot play; FFmpeg's chatter stays out of the log.
    av_log_set_level(AV_LOG_FATAL);
    auto* video = new FfmpegVideoDecoder;
    if (video->Open(url ? url : "")) return video;
    CopyError(video->error(), error, errorSize);
    delete video;
    return nullptr;
}

// Writes through all four pointers, so none may be null.
void VideoInfo(void* video, int* width, int* height, double* frameRate, long* frameCount) {
    const auto& i = static_cast<FfmpegVideoDecoder*>(video)->info();
    *width = i.width;
    *height = i.height;
    *frameRate = i.frameRate;
    *frameCount = i.frameCount;
}

int VideoFrameAt(void* video, double seconds, unsigned char* rgba, int width, int height) {
    return static_cast<FfmpegVideoDecoder*>(video)->FrameAt(seconds, rgba, width, height) ? 1 : 0;
}

void VideoSeek(void* video, double seconds) {
    static_cast<FfmpegVideoDecoder*>(video)->Seek(seconds);
}

// A null handle is allowed, since deleting null does nothing.
void VideoClose(void* video) {
    delete static_cast<FfmpegVideoDecoder*>(video);
}

}  // namespace bm::media
