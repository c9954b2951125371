#pragma once
// Where the media modules' video decoder gets its packets: FFmpeg's container library in the
// full module, the plain MP4 reader in the video module, which loads far fewer libraries.

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <memory>
#include <string>

namespace bm::media {

class VideoSource {
public:
    virtual ~VideoSource() = default;
    // The stream's codec, picture size and decoder configuration.
    virtual const AVCodecParameters& parameters() const = 0;
    // Seconds a packet time counts; the time of the first picture shown.
    virtual double timeBase() const = 0;
    virtual double startTime() const = 0;
    virtual double frameRate() const = 0;
    virtual long frameCount() const = 0;
    // The next packet of the video in decoding order; false at the end.
    virtual bool Read(AVPacket* packet) = 0;
    // Back to the key frame at or before seconds.
    virtual void Seek(double seconds) = 0;
};

// The module's own source for url; null with the reason in error.
std::unique_ptr<VideoSource> OpenVideoSource(const std::string& url, std::string& error);

}  // namespace bm::media
