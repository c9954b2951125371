#pragma once
// What FFmpeg's own probe (the ffprobe program) reads from a video file, for tests that check
// written videos with a tool other than the code that wrote them.

#include <filesystem>
#include <optional>
#include <string>

namespace bm {

struct ProbedVideo {
    int width = 0;
    int height = 0;
    double frameRate = 0;  // the stream's base rate
    double seconds = 0;    // the container's duration
    long frames = 0;
    std::string codec;
};

// Nothing when ffprobe is missing or cannot read the file.
std::optional<ProbedVideo> ProbeVideo(const std::filesystem::path& file);

}  // namespace bm
