#include "level/recorded_video.h"

#include <filesystem>

#include "data/image_util.h"
#include "framework/reg.h"

namespace bm {

std::string RecordedVideo::Path() {
    return ImageUtil::GetVideoFilePath();
}

bool RecordedVideo::IsReady() {
    std::error_code ec;
    return !finishing_ && std::filesystem::is_regular_file(Path(), ec);
}

std::string RecordedVideo::RecorderFolder() {
    // A folder of its own, so that clearing the recorder's files never touches the kept video.
    return (std::filesystem::path(Reg::Get().videoSavedPath) / "recorder").string();
}

}  // namespace bm
