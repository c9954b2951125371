// The full module's video source: FFmpeg's container library, for files and http(s) addresses.
extern "C" {
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstdint>

#include "engine/media_module/video_source.h"

namespace bm::media {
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

// Picks one video stream out of a container and hands out its packets. Times leave this class in
// seconds, except those inside packets, which stay in timeBase units.
class FormatSource : public VideoSource {
public:
    // Also right after a failed Open: the call accepts a null format_.
    ~FormatSource() override { avformat_close_input(&format_); }

    bool Open(const std::string& url, std::string& error) {
        auto fail = [&](const std::string& what, int code) {
            error = what + (code < 0 ? ": " + ErrorText(code) : "");
            return false;
        };
        AVDictionary* options = nullptr;
        av_dict_set(&options, "rw_timeout", kReadTimeoutMicroseconds, 0);
        av_dict_set(&options, "protocol_whitelist", kProtocols, 0);
        // On failure FFmpeg frees the context and sets format_ to null. On return, options holds
        // the entries nobody used, which still need freeing.
        int code = avformat_open_input(&format_, url.c_str(), nullptr, &options);
        av_dict_free(&options);
        if (code < 0) return fail("cannot open " + url, code);
        if ((code = avformat_find_stream_info(format_, nullptr)) < 0)
            return fail("cannot read " + url, code);
        stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        // A negative index is an FFmpeg error code, so it goes into the message.
        if (stream_ < 0) return fail("no video stream in " + url, stream_);
        AVStream* stream = format_->streams[stream_];
        timeBase_ = av_q2d(stream->time_base);
        startTime_ = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time * timeBase_;
        // The base rate is exact for constant-rate videos; the average one is measured.
        AVRational rate =
            stream->r_frame_rate.num > 0 ? stream->r_frame_rate : stream->avg_frame_rate;
        // 30000/1001 becomes about 29.97; 0 stands for an unknown rate.
        frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
        frameCount_ = static_cast<long>(stream->nb_frames);
        if (frameCount_ <= 0 && frameRate_ > 0) {
            // Many containers give no frame count, so it is estimated from the length: 12.5
            // seconds at 24 frames a second give 300. The stream's duration is in its own time
            // base, the container's in AV_TIME_BASE units.
            double seconds = stream->duration != AV_NOPTS_VALUE ? stream->duration * timeBase_
                             : format_->duration > 0 ? format_->duration / double(AV_TIME_BASE)
                                                     : 0;
            frameCount_ = std::lround(seconds * frameRate_);
        }
        return true;
    }

    // The reference points into format_ and is valid as long as this source lives.
    const AVCodecParameters& parameters() const override {
        return *format_->streams[stream_]->codecpar;
    }
    double timeBase() const override { return timeBase_; }
    double startTime() const override { return startTime_; }
    double frameRate() const override { return frameRate_; }
    long frameCount() const override { return frameCount_; }

    // Packets of other streams, such as sound, are released and skipped. A returned packet is the
    // caller's to unref; false stands for the end and for a read error alike.
    bool Read(AVPacket* packet) override {
        while (av_read_frame(format_, packet) >= 0) {
            if (packet->stream_index == stream_) return true;
            av_packet_unref(packet);
        }
        return false;
    }

    void Seek(double seconds) override {
        // Turns seconds back into stream units: 2 seconds with a start time of 0.5 and a base of
        // 1/1000 give 2500. Negative times go to the start.
        auto ts = static_cast<std::int64_t>((std::max(0.0, seconds) + startTime_) / timeBase_);
        // Landing on a key frame at or before the target matters, because decoding cannot begin
        // from a picture that depends on earlier ones.
        av_seek_frame(format_, stream_, ts, AVSEEK_FLAG_BACKWARD);
    }

private:
    AVFormatContext* format_ = nullptr;
    int stream_ = -1;
    double timeBase_ = 0;
    double startTime_ = 0;
    double frameRate_ = 0;
    long frameCount_ = 0;
};

}  // namespace

// Gives null with error filled in when the address cannot be opened; the half-opened source is
// released here.
std::unique_ptr<VideoSource> OpenVideoSource(const std::string& url, std::string& error) {
    auto source = std::make_unique<FormatSource>();
    if (!source->Open(url, error)) return nullptr;
    return source;
}

}  // namespace bm::media
