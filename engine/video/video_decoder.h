#pragma once
// A source of video frames for the video player: a file or an address opened once, frames read
// in order up to a time, and seeks. The player's default decoder is FFmpeg's.

#include <functional>
#include <memory>
#include <string>

namespace bm {

class Texture;

class VideoDecoder {
public:
    struct Info {
        int width = 0;
        int height = 0;
        double frameRate = 0;
        long frameCount = 0;
    };

    virtual ~VideoDecoder() = default;
    // False (with the reason in error()) when the source cannot be read as a video.
    virtual bool Open(const std::string& url) = 0;
    virtual Info info() const = 0;
    // Shows in target the last frame whose time is at most seconds; false when no new frame.
    virtual bool ShowFrameAt(double seconds, Texture& target) = 0;
    virtual void Seek(double seconds) = 0;
    const std::string& error() const { return error_; }

    using Factory = std::function<std::unique_ptr<VideoDecoder>()>;
    static std::unique_ptr<VideoDecoder> CreateDefault();

protected:
    std::string error_;
};

}  // namespace bm
