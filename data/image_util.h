#pragma once
// Names and folders of screenshot, image-cache and video files, and image loading by content.

#include <optional>
#include <string>

#include "engine/render/image.h"

namespace bm {

enum class ButtonImageType { DISABLE = 0, BLUE = 1, ORANGE = 2 };

class ImageUtil {
public:
    // "level{0}_{1}.png" with the real level id and "sucess" or "failure".
    static std::string GetPassedScreenshotFileName(bool isWin, int level);
    static std::string GetPassedScreenshotFilePath(bool isWin, int level);
    static std::string GetScreenshotFileName(int level);
    static std::string GetScreenshotFilePath(bool isWin, int realLevelId);
    static std::string GetImageCachePath(const std::string& url);
    static std::string GetVideoFilePath();
    // Decoded from the file's bytes (PNG or JPEG, whatever the name says); nothing when the
    // file is missing or unreadable.
    static std::optional<Image> LoadImageFromFile(const std::string& filePath);
    static std::optional<Image> LoadTextureFromResoures(const std::string& resPath);
    // The sprite resource of a button look.
    static std::string GetButtonImage(ButtonImageType type);
};

}  // namespace bm
