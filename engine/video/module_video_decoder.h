#pragma once
// The default video decoder: FFmpeg in the media module, loaded with the first video. Without
// the module a video does not open, and says why.

#include "engine/video/video_decoder.h"

struct BmMediaApi;

namespace bm {

class ModuleVideoDecoder : public VideoDecoder {
public:
    ModuleVideoDecoder() = default;
    ~ModuleVideoDecoder() override;
    ModuleVideoDecoder(const ModuleVideoDecoder&) = delete;
    ModuleVideoDecoder& operator=(const ModuleVideoDecoder&) = delete;

    bool Open(const std::string& url) override;
    Info info() const override { return info_; }
    bool ShowFrameAt(double seconds, Texture& target) override;
    void Seek(double seconds) override;

private:
    const BmMediaApi* media_ = nullptr;
    void* video_ = nullptr;
    Info info_;
};

}  // namespace bm
