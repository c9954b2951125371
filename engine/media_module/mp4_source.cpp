// The video module's source: H.264 in MP4 files on disk, read without FFmpeg's container
// library. Addresses and other containers are the full module's.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/media_module/mp4_reader.h"
#include "engine/media_module/video_source.h"

namespace bm::media {
namespace {

// Feeds the video decoder from one local MP4 file. Open must succeed before any other call, since
// parameters() dereferences a pointer that is null until then and timeBase() divides by the
// track's time scale. After that Read walks the sample list through next_, and Seek only moves
// that index.
class Mp4Source : public VideoSource {
public:
    ~Mp4Source() override { avcodec_parameters_free(&parameters_); }

    bool Open(const std::string& file, std::string& error) {
        if (!reader_.Open(file)) {
            error = reader_.error();
            return false;
        }
        parameters_ = avcodec_parameters_alloc();
        const auto& config = reader_.decoderConfig();
        // The decoder may read past the end of extradata, so the buffer carries FFmpeg's padding,
        // zeroed by av_mallocz. It belongs to parameters_, and the destructor frees both, also
        // after a failed Open.
        if (parameters_)
            parameters_->extradata = static_cast<std::uint8_t*>(
                av_mallocz(config.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!parameters_ || !parameters_->extradata) {
            error = "out of memory";
            return false;
        }
        std::memcpy(parameters_->extradata, config.data(), config.size());
        parameters_->extradata_size = static_cast<int>(config.size());
        parameters_->codec_type = AVMEDIA_TYPE_VIDEO;
        parameters_->codec_id = AV_CODEC_ID_H264;
        parameters_->width = reader_.width();
        parameters_->height = reader_.height();
        return true;
    }

    const AVCodecParameters& parameters() const override { return *parameters_; }
    double timeBase() const override { return 1.0 / reader_.timeScale(); }
    double startTime() const override { return 0; }
    double frameRate() const override { return reader_.frameRate(); }
    long frameCount() const override { return static_cast<long>(reader_.samples().size()); }

    bool Read(AVPacket* packet) override {
        const auto& samples = reader_.samples();
        if (next_ >= samples.size()) return false;
        const Mp4Reader::Sample& sample = samples[next_++];
        if (!reader_.Read(sample, bytes_)) return false;
        if (av_new_packet(packet, static_cast<int>(bytes_.size())) < 0) return false;
        std::memcpy(packet->data, bytes_.data(), bytes_.size());
        // Both times stay in ticks of the track's time scale; timeBase() is what turns them into
        // seconds.
        packet->pts = sample.presentTime;
        packet->dts = sample.decodeTime;
        if (sample.key) packet->flags |= AV_PKT_FLAG_KEY;
        return true;
    }

    void Seek(double seconds) override {
        const auto& samples = reader_.samples();
        // Seconds become ticks: 2.5 s at a time scale of 1000 gives 2500. Negative times count as
        // 0.
        auto target = static_cast<std::int64_t>(std::max(0.0, seconds) * reader_.timeScale());
        next_ = 0;
        // The last key sample decoded at or before the target wins. With keys at ticks 0, 2000 and
        // 4000, a target of 2500 picks the one at 2000. If none qualifies, reading restarts at the
        // first sample.
        for (std::size_t i = 0; i < samples.size() && samples[i].decodeTime <= target; ++i)
            if (samples[i].key) next_ = i;
    }

private:
    Mp4Reader reader_;
    AVCodecParameters* parameters_ = nullptr;
    std::size_t next_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// A file on disk, not an address or one of FFmpeg's protocol forms ("concat:", "pipe:").
bool PlainFile(const std::string& url) {
    if (url.empty()) return false;
    if (url.front() == '/') return true;
    // A relative path with a colon, such as "a:b.mp4", is therefore refused, while "/a:b.mp4"
    // passes by its leading slash.
    return url.find(':') == std::string::npos;
}

}  // namespace

std::unique_ptr<VideoSource> OpenVideoSource(const std::string& url, std::string& error) {
    if (!PlainFile(url)) {
        error = "not a file on disk: " + url;
        return nullptr;
    }
    auto source = std::make_unique<Mp4Source>();
    if (!source->Open(url, error)) return nullptr;
    return source;
}

}  // namespace bm::media
