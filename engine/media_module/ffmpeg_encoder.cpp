// The media module's encoding half: BGRA pictures scaled into H.264 (libx264) in an MP4 file.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <string>

#include "engine/media_module/media_module_parts.h"

namespace bm {
namespace {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Writes one video: Open must succeed first, then Frame is called per picture, then Finish once.
// Any step may fail halfway; the destructor releases whatever exists by then, so the owner just
// deletes the object.
class FfmpegEncoder {
public:
    FfmpegEncoder() = default;
    ~FfmpegEncoder();
    FfmpegEncoder(const FfmpegEncoder&) = delete;
    FfmpegEncoder& operator=(const FfmpegEncoder&) = delete;

    bool Open(const std::string& file, int width, int height, int frameRate, int bitRate,
              int keyFrameInterval);
    bool Frame(const std::uint8_t* bgra, int width, int height, int stride, long pts);
    bool Finish();
    const std::string& error() const { return error_; }

private:
    bool Fail(const std::string& what, int code);
    // Sends a picture (null: the end) and writes every packet the encoder gives back.
    bool Send(AVFrame* frame);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    // Belongs to format_ and is freed with it.
    AVStream* stream_ = nullptr;
    // The one scaled picture, reused for each frame and kept so that it can be sent again.
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    // Set as the last step of Open, so Frame and Finish use it as the sign that everything else is
    // in place.
    bool headerWritten_ = false;
    bool hasPicture_ = false;
    bool fileOpen_ = false;
    std::string error_;
};

FfmpegEncoder::~FfmpegEncoder() {
    sws_freeContext(scaler_);
    av_frame_free(&picture_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    // The file has to be closed while format_ still exists, because the handle lives inside it. No
    // trailer is written here, so an encoder deleted without Finish leaves an incomplete file.
    if (format_ && fileOpen_) avio_closep(&format_->pb);
    avformat_free_context(format_);
}

// A negative code is an FFmpeg error whose text is appended; 0 leaves the message as it stands.
// Returning false lets callers fail in one statement.
bool FfmpegEncoder::Fail(const std::string& what, int code) {
    error_ = what + (code < 0 ? ": " + ErrorText(code) : "");
    return false;
}

bool FfmpegEncoder::Open(const std::string& file, int width, int height, int frameRate, int bitRate,
                         int keyFrameInterval) {
    // 4:2:0 pictures need even sides.
    width &= ~1;
    // A size of 641 x 361 becomes 640 x 360, while a side of 1 becomes 0 and is refused by the
    // next check.
    height &= ~1;
    if (width <= 0 || height <= 0 || frameRate <= 0) return Fail("no video size or rate", 0);
    int code = avformat_alloc_output_context2(&format_, nullptr, "mp4", file.c_str());
    if (code < 0 || !format_) return Fail("no MP4 writer", code);
    const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
    if (!encoder) return Fail("FFmpeg has no libx264 encoder", 0);
    stream_ = avformat_new_stream(format_, nullptr);
    codec_ = avcodec_alloc_context3(encoder);
    picture_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!stream_ || !codec_ || !picture_ || !packet_) return Fail("out of memory", 0);
    codec_->width = width;
    codec_->height = height;
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One unit of pts is one frame: at a frameRate of 30, pts 45 is shown at 1.5 seconds.
    codec_->time_base = AVRational{1, frameRate};
    codec_->framerate = AVRational{frameRate, 1};
    // Without an interval from the caller there is a key frame at least every two seconds' worth
    // of frames.
    codec_->gop_size = keyFrameInterval > 0 ? keyFrameInterval : frameRate * 2;
    if (bitRate > 0) codec_->bit_rate = bitRate;
    // MP4 keeps the H.264 parameter sets in its header, and the encoder has to know that before it
    // is opened.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    // The game must not wait for a look-ahead: every picture leaves the encoder at once.
    av_dict_set(&options, "preset", "veryfast", 0);
    av_dict_set(&options, "tune", "zerolatency", 0);
    // With no bit rate given, the encoder aims at constant quality and lets the size vary.
    if (bitRate <= 0) av_dict_set(&options, "crf", "26", 0);
    code = avcodec_open2(codec_, encoder, &options);
    av_dict_free(&options);
    if (code < 0) return Fail("cannot start the H.264 encoder", code);
    // This has to follow avcodec_open2, which produces the parameter sets copied here.
    if ((code = avcodec_parameters_from_context(stream_->codecpar, codec_)) < 0)
        return Fail("cannot describe the video", code);
    // This is a wish: writing the header may choose a finer unit, which is why Send rescales each
    // packet.
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;
    picture_->format = codec_->pix_fmt;
    picture_->width = width;
    picture_->height = height;
    if ((code = av_frame_get_buffer(picture_, 0)) < 0) return Fail("out of memory", code);
    if ((code = avio_open(&format_->pb, file.c_str(), AVIO_FLAG_WRITE)) < 0)
        return Fail("cannot write " + file, code);
    fileOpen_ = true;
    // The index goes first, so a player can start before the whole file is read.
    AVDictionary* muxing = nullptr;
    av_dict_set(&muxing, "movflags", "+faststart", 0);
    code = avformat_write_header(format_, &muxing);
    av_dict_free(&muxing);
    if (code < 0) return Fail("cannot write " + file, code);
    headerWritten_ = true;
    return true;
}

// One picture may give no packet or several, so the loop collects until the encoder wants more
// input (EAGAIN) or, after the null picture, is empty (EOF). Both count as success.
bool FfmpegEncoder::Send(AVFrame* frame) {
    int code = avcodec_send_frame(codec_, frame);
    if (code < 0) return Fail("cannot encode", code);
    for (;;) {
        code = avcodec_receive_packet(codec_, packet_);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
        if (code < 0) return Fail("cannot encode", code);
        // Converts from the encoder's unit to the stream's. If the stream counts in 1/15360 s, pts
        // 3 at 30 frames a second becomes 1536.
        av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        // This call takes over the packet's data and leaves packet_ blank, so it can be reused
        // without an unref.
        code = av_interleaved_write_frame(format_, packet_);
        if (code < 0) return Fail("cannot write the video", code);
    }
}

// A null bgra repeats the last picture, and the size and stride are then ignored. pts has to grow
// from call to call, repeats included, since the MP4 writer refuses decoding times that do not
// increase.
bool FfmpegEncoder::Frame(const std::uint8_t* bgra, int width, int height, int stride, long pts) {
    if (!headerWritten_) return Fail("the encoder is not open", 0);
    if (!bgra) {
        // The picture already scaled stands for one more frame.
        if (!hasPicture_) return Fail("no picture to repeat", 0);
        picture_->pts = pts;
        return Send(picture_);
    }
    if (width <= 0 || height <= 0) return Fail("no picture", 0);
    // The scaler is kept while the incoming size stays the same and replaced when it changes, so
    // the source may be resized in the middle of a video.
    scaler_ =
        sws_getCachedContext(scaler_, width, height, AV_PIX_FMT_BGRA, codec_->width, codec_->height,
                             codec_->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return Fail("cannot scale the picture", 0);
    // The encoder may still hold a reference to the buffers sent last time. This gives picture_
    // its own buffers in that case, so scaling does not alter a picture still in use.
    int code = av_frame_make_writable(picture_);
    if (code < 0) return Fail("out of memory", code);
    const std::uint8_t* planes[4] = {bgra, nullptr, nullptr, nullptr};
    // BGRA is one packed plane, so the other entries stay empty. stride is in bytes and may exceed
    // width * 4 when rows are padded.
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler_, planes, strides, 0, height, picture_->data, picture_->linesize);
    picture_->pts = pts;
    hasPicture_ = true;
    return Send(picture_);
}

// The order is fixed: drain the encoder, write the trailer that needs all packets, then close. A
// failure before the close leaves fileOpen_ set, and the destructor closes the file.
bool FfmpegEncoder::Finish() {
    if (!headerWritten_) return Fail("the encoder is not open", 0);
    if (!Send(nullptr)) return false;
    // With faststart the index is also moved to the front here.
    int code = av_write_trailer(format_);
    if (code < 0) return Fail("cannot finish the video", code);
    code = avio_closep(&format_->pb);
    // Cleared even when closing reported an error, because the handle is gone either way.
    fileOpen_ = false;
    if (code < 0) return Fail("cannot finish the video", code);
    return true;
}

}  // namespace
}  // namespace bm

namespace bm::media {

// Returns a handle the caller owns and must pass to either EncoderFinish or EncoderAbort, once. On
// failure it returns null and nothing is left to release.
void* EncoderOpen(const char* file, int width, int height, int frameRate, int bitRate,
                  int keyFrameInterval, char* error, int errorSize) {
    av_log_set_level(AV_LOG_FATAL);
    auto* encoder = new FfmpegEncoder;
    if (encoder->Open(file ? file : "", width, height, frameRate, bitRate, keyFrameInterval))
        return encoder;
    CopyError(encoder->error(), error, errorSize);
    delete encoder;
    return nullptr;
}

// A failure does not free the encoder; the caller still has to end it.
int EncoderFrame(void* encoder, const unsigned char* bgra, int width, int height, int stride,
                 long pts, char* error, int errorSize) {
    auto* e = static_cast<FfmpegEncoder*>(encoder);
    if (e->Frame(bgra, width, height, stride, pts)) return 1;
    CopyError(e->error(), error, errorSize);
    return 0;
}

// Frees the encoder whether or not finishing worked, so the handle is dead afterwards. The error
// is copied out before the delete because the encoder owns the text.
int EncoderFinish(void* encoder, char* error, int errorSize) {
    auto* e = static_cast<FfmpegEncoder*>(encoder);
    bool ok = e->Finish();
    if (!ok) CopyError(e->error(), error, errorSize);
    delete e;
    return ok ? 1 : 0;
}

// Closes the file without a trailer and leaves it on disk.
void EncoderAbort(void* encoder) {
    delete static_cast<FfmpegEncoder*>(encoder);
}

}  // namespace bm::media
