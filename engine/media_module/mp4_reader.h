#pragma once
// Reads the H.264 video track of an MP4 file: its picture size, its decoder configuration and
// its samples, in decoding order with their times. Enough to play a video without FFmpeg's
// container library and the many libraries it pulls in. Every size and count in the file is
// checked against the file itself.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace bm::media {

class Mp4Reader {
public:
    struct Sample {
        std::uint64_t offset = 0;
        std::uint32_t size = 0;
        std::int64_t decodeTime = 0;   // in the track's time scale
        std::int64_t presentTime = 0;  // the same, from 0 at the first picture shown
        bool key = false;
    };

    Mp4Reader() = default;
    ~Mp4Reader();
    Mp4Reader(const Mp4Reader&) = delete;
    Mp4Reader& operator=(const Mp4Reader&) = delete;

    // False, with the reason in error(), when the file holds no H.264 track this can read.
    bool Open(const std::string& file);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t timeScale() const { return timeScale_; }
    // The avcC record the decoder starts from.
    const std::vector<std::uint8_t>& decoderConfig() const { return avcC_; }
    const std::vector<Sample>& samples() const { return samples_; }
    // Frames a second when every sample lasts as long, else the average.
    double frameRate() const;
    // One sample's bytes; false when the file cannot give them.
    bool Read(const Sample& sample, std::vector<std::uint8_t>& out);
    const std::string& error() const { return error_; }

private:
    struct Box;
    bool Fail(const std::string& why);
    bool ReadAt(std::uint64_t offset, void* out, std::uint64_t size);
    bool Boxes(std::uint64_t begin, std::uint64_t end, std::vector<Box>& out);
    bool Track(const Box& trak);
    bool SampleTable(const Box& stbl);
    bool Payload(const Box& box, std::vector<std::uint8_t>& out, std::uint64_t limit);

    std::FILE* file_ = nullptr;
    std::uint64_t fileSize_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::uint32_t timeScale_ = 0;
    std::vector<std::uint8_t> avcC_;
    std::vector<Sample> samples_;
    std::vector<std::uint32_t> durations_;
    std::string error_;
};

}  // namespace bm::media
