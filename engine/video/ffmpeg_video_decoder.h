/*
 * Keeps FFmpeg's demuxing, decoding and scaling state behind the VideoDecoder interface, through
 * which callers open a source, seek, and have the frame for a given time put into a texture.
 */
#pragma once
// The video decoder on FFmpeg: files and http(s) addresses, frames scaled into the target
// texture's size.

#include <vector>

#include "engine/video/video_decoder.h"

// Declared outside the namespace so they name FFmpeg's own C types, and users of this header need
// no FFmpeg headers.
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace bm {

class FfmpegVideoDecoder : public VideoDecoder {
public:
    FfmpegVideoDecoder() = default;
    ~FfmpegVideoDecoder() override;
    // A copy would share the raw FFmpeg pointers below.
    FfmpegVideoDecoder(const FfmpegVideoDecoder&) = delete;
    FfmpegVideoDecoder& operator=(const FfmpegVideoDecoder&) = delete;

    bool Open(const std::string& url) override;
    Info info() const override { return info_; }
    bool ShowFrameAt(double seconds, Texture& target) override;
    void Seek(double seconds) override;

private:
    bool DecodeNext();
    double FrameTime() const;
    bool Fail(const std::string& what, int code);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* next_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    // Stream indexes start at 0, so -1 matches none.
    int stream_ = -1;
    double timeBase_ = 0;
    double startTime_ = 0;
    bool hasNext_ = false;
    bool ended_ = false;
    Info info_;
    std::vector<unsigned char> pixels_;
};

}  // namespace bm
