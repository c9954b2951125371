#pragma once
// Writes small MPEG-4 videos for tests: each frame one flat colour chosen by its index.

#include <filesystem>
#include <functional>

#include "engine/core/math.h"

namespace bm {

// False when FFmpeg cannot write the file.
bool WriteTestVideo(const std::filesystem::path& file, int width, int height, int fps, int frames,
                    const std::function<Color(int frame)>& colour);

}  // namespace bm
