// The media module's video half: FFmpeg decoding of files and http(s) addresses, frames scaled
// into the size asked for.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/media_module/media_module_parts.h"
#include "engine/video/video_decoder.h"

namespace bm {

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

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* next_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    double startTime_ = 0;
    bool hasNext_ = false;
    bool ended_ = false;
    Info info_;
    std::string error_;
};

}  // namespace bm

namespace bm {
namespace {

// A source that stops answering must not hold a player forever.
constexpr const char* kReadTimeoutMicroseconds = "10000000";
// Addresses come from outside: files and the web only, none of FFmpeg's other protocols.
constexpr const char* kProtocols = "file,http,https,tcp,tls";

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

FfmpegVideoDecoder::~FfmpegVideoDecoder() {
    sws_freeContext(scaler_);
    av_frame_free(&next_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool FfmpegVideoDecoder::Fail(const std::string& what, int code) {
    error_ = what + (code < 0 ? ": " + ErrorText(code) : "");
    return false;
}

bool FfmpegVideoDecoder::Open(const std::string& url) {
    if (url.empty()) return Fail("no video address", 0);
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rw_timeout", kReadTimeoutMicroseconds, 0);
    av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
    int code = avformat_open_input(&format_, url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (code < 0) return Fail("cannot open " + url, code);
    if ((code = avformat_find_stream_info(format_, nullptr)) < 0)
        return Fail("cannot read " + url, code);
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return Fail("no video stream in " + url, stream_);
    AVStream* stream = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_) return Fail("out of memory", 0);
    if ((code = avcodec_parameters_to_context(codec_, stream->codecpar)) < 0 ||
        (code = avcodec_open2(codec_, decoder, nullptr)) < 0)
        return Fail("cannot decode " + url, code);
    next_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!next_ || !packet_) return Fail("out of memory", 0);
    timeBase_ = av_q2d(stream->time_base);
    startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time * timeBase_;
    // The base rate is exact for constant-rate videos; the average one is measured.
    AVRational rate = stream->r_frame_rate.num > 0 ? stream->r_frame_rate : stream->avg_frame_rate;
    info_.width = codec_->width;
    info_.height = codec_->height;
    info_.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    info_.frameCount = static_cast<long>(stream->nb_frames);
    if (info_.frameCount <= 0 && info_.frameRate > 0) {
        double seconds = stream->duration != AV_NOPTS_VALUE ? stream->duration * timeBase_
                         : format_->duration > 0 ? format_->duration / double(AV_TIME_BASE)
                                                 : 0;
        info_.frameCount = std::lround(seconds * info_.frameRate);
    }
    if (info_.width <= 0 || info_.height <= 0) return Fail("no picture size in " + url, 0);
    return true;
}

double FfmpegVideoDecoder::FrameTime() const {
    std::int64_t pts = next_->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = next_->pts;
    return pts == AV_NOPTS_VALUE ? 0 : pts * timeBase_ - startTime_;
}

bool FfmpegVideoDecoder::DecodeNext() {
    while (!ended_) {
        int code = avcodec_receive_frame(codec_, next_);
        if (code == 0) return true;
        if (code == AVERROR_EOF) {
            ended_ = true;
            break;
        }
        if (code != AVERROR(EAGAIN)) return false;
        code = av_read_frame(format_, packet_);
        if (code < 0) {
            avcodec_send_packet(codec_, nullptr);  // drain what the decoder still holds
            continue;
        }
        if (packet_->stream_index == stream_) avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
    return false;
}

bool FfmpegVideoDecoder::FrameAt(double seconds, unsigned char* rgba, int w, int h) {
    if (!codec_) return false;
    if (!hasNext_) hasNext_ = DecodeNext();
    // Only the last due frame is scaled; earlier ones are passed over.
    AVFrame* due = nullptr;
    while (hasNext_ && FrameTime() <= seconds + 1e-6) {
        if (!due) due = av_frame_alloc();
        if (!due) return false;
        av_frame_unref(due);
        av_frame_move_ref(due, next_);
        hasNext_ = DecodeNext();
    }
    if (!due) return false;
    bool shown = false;
    if (w > 0 && h > 0)
        scaler_ = sws_getCachedContext(scaler_, due->width, due->height,
                                       static_cast<AVPixelFormat>(due->format), w, h,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (w > 0 && h > 0 && scaler_) {
        std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
        int strides[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler_, due->data, due->linesize, 0, due->height, planes, strides);
        shown = true;
    }
    av_frame_free(&due);
    return shown;
}

void FfmpegVideoDecoder::Seek(double seconds) {
    if (!codec_) return;
    auto ts = static_cast<std::int64_t>((std::max(0.0, seconds) + startTime_) / timeBase_);
    av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(codec_);
    hasNext_ = false;
    ended_ = false;
}

}  // namespace bm

namespace bm::media {

void* VideoOpen(const char* url, char* error, int errorSize) {
    // Our own log line says why a video cannot play; FFmpeg's chatter stays out of the log.
    av_log_set_level(AV_LOG_FATAL);
    auto* video = new FfmpegVideoDecoder;
    if (video->Open(url ? url : "")) return video;
    CopyError(video->error(), error, errorSize);
    delete video;
    return nullptr;
}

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

void VideoClose(void* video) {
    delete static_cast<FfmpegVideoDecoder*>(video);
}

}  // namespace bm::media
