/*
 * Encodes flat-colour frames to MPEG-4 with FFmpeg's libraries. WriteTestVideo sets up the muxer
 * and encoder, then for each index converts one colour to YUV, fills the planes, sends the frame
 * and lets Drain move finished packets into the file. The flag ok carries the first failure past
 * the remaining steps to the shared cleanup at the end.
 */
#include "engine/testing/test_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdint>

namespace bm {
namespace {

std::uint8_t Byte(float c) {
    // Adding a half before the cast rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(math::Clamp01(c) * 255.f + 0.5f);
}

// Writes out what the encoder has ready. EAGAIN means it wants another frame and EOF that it is
// flushed, so both count as success.
bool Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    for (;;) {
        int code = avcodec_receive_packet(codec, packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return true;
        if (code < 0) return false;
        // Writing the header may change the stream's time base, so timestamps counted in frames
        // are converted to it.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
}

}  // namespace

bool WriteTestVideo(const std::filesystem::path& file, int width, int height, int fps, int frames,
                    const std::function<Color(int frame)>& colour) {
    AVFormatContext* format = nullptr;
    if (avformat_alloc_output_context2(&format, nullptr, nullptr, file.c_str()) < 0) return false;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = encoder ? avformat_new_stream(format, nullptr) : nullptr;
    AVCodecContext* codec = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    bool ok = stream && codec && frame && packet;
    if (ok) {
        codec->width = width;
        codec->height = height;
        codec->time_base = AVRational{1, fps};
        codec->framerate = AVRational{fps, 1};
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        codec->gop_size = 10;
        // Some containers keep the codec's headers once in the file header; the encoder must know
        // before it is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER)
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        stream->time_base = codec->time_base;
        ok = avcodec_open2(codec, encoder, nullptr) >= 0 &&
             avcodec_parameters_from_context(stream->codecpar, codec) >= 0 &&
             avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
             avformat_write_header(format, nullptr) >= 0;
    }
    if (ok) {
        frame->format = codec->pix_fmt;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    for (int i = 0; ok && i < frames; ++i) {
        // The encoder may still hold a reference to the last picture; this gives the frame its own
        // buffer in that case.
        ok = av_frame_make_writable(frame) >= 0;
        Color c = colour(i);
        float r = Byte(c.r), g = Byte(c.g), b = Byte(c.b);
        // Limited-range YUV: black gives a luma of 16 and white 235.
        auto y = static_cast<std::uint8_t>(0.257f * r + 0.504f * g + 0.098f * b + 16);
        auto u = static_cast<std::uint8_t>(-0.148f * r - 0.291f * g + 0.439f * b + 128);
        auto v = static_cast<std::uint8_t>(0.439f * r - 0.368f * g - 0.071f * b + 128);
        for (int row = 0; ok && row < height; ++row)
            std::fill_n(frame->data[0] + row * frame->linesize[0], width, y);
        // In YUV420P both chroma planes are half as wide and half as high. Rows are stepped by
        // linesize, which may be larger than the width because of padding.
        for (int row = 0; ok && row < height / 2; ++row) {
            std::fill_n(frame->data[1] + row * frame->linesize[1], width / 2, u);
            std::fill_n(frame->data[2] + row * frame->linesize[2], width / 2, v);
        }
        frame->pts = i;
        ok = ok && avcodec_send_frame(codec, frame) >= 0 && Drain(codec, format, stream, packet);
    }
    // A null frame tells the encoder that no more will come, which releases the packets it held
    // back.
    if (ok) ok = avcodec_send_frame(codec, nullptr) >= 0 && Drain(codec, format, stream, packet);
    if (ok) ok = av_write_trailer(format) >= 0;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    // Freeing the format context does not close the file, so that comes first.
    if (format && format->pb) avio_closep(&format->pb);
    avformat_free_context(format);
    return ok;
}

}  // namespace bm
