/*
 * Composes the paths of screenshots, cached images and the video, and decodes images from disk or
 * from the game's resources. Each path function joins a folder held by Reg with a file name built
 * here, so it follows the folders set there at the time of the call. The path functions touch no
 * file; the two loaders report a missing source as an empty optional.
 */
#include "data/image_util.h"

#include <filesystem>

#include "engine/resources/resources.h"
#include "framework/reg.h"
#include "platform/platform_utils.h"

namespace bm {
namespace {

std::string Join(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::string ImageUtil::GetPassedScreenshotFileName(bool isWin, int level) {
    // Level 7 gives level7_sucess.png when won. The spelling is part of the name on disk, so
    // changing it would miss files saved under it.
    return "level" + std::to_string(level) + "_" + (isWin ? "sucess" : "failure") + ".png";
}

std::string ImageUtil::GetPassedScreenshotFilePath(bool isWin, int level) {
    return Join(Reg::Get().passedImgSavedPath, GetPassedScreenshotFileName(isWin, level));
}

std::string ImageUtil::GetScreenshotFileName(int level) {
    return std::to_string(level) + ".png";
}

std::string ImageUtil::GetScreenshotFilePath(bool /*isWin*/, int realLevelId) {
    // The result is ignored, so a win and a failure of the same level share one file.
    return Join(Reg::Get().imgSavedPath, GetScreenshotFileName(realLevelId));
}

std::string ImageUtil::GetImageCachePath(const std::string& url) {
    return Join(Reg::Get().imgCachePath, url + ".jpg");
}

std::string ImageUtil::GetVideoFilePath() {
    return Join(Reg::Get().videoSavedPath, PlatformUtils::GetAppName() + ".mp4");
}

std::optional<Image> ImageUtil::LoadImageFromFile(const std::string& filePath) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as no regular
    // file and gives nothing.
    if (filePath.empty() || !std::filesystem::is_regular_file(filePath, ec)) return std::nullopt;
    return Image::Load(filePath);
}

std::optional<Image> ImageUtil::LoadTextureFromResoures(const std::string& resPath) {
    auto file = Resources::ImageFile(resPath);
    if (!file) return std::nullopt;
    return Image::Load(*file);
}

std::string ImageUtil::GetButtonImage(ButtonImageType type) {
    return type == ButtonImageType::ORANGE ? "Images/btn_orange" : "Images/btn_disable";
}

}  // namespace bm
