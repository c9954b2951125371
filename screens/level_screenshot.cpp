/*
 * Finds a level's picture by trying its sources in a fixed order, and puts a picture into an image
 * widget. Each source has its own cache key, the file path or the resource name, so a win picture
 * and the ordinary one of the same level never replace each other.
 */
#include "screens/level_screenshot.h"

#include <filesystem>
#include <string>

#include "data/image_util.h"
#include "engine/core/game_object.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"
#include "level/level_image_cache.h"

namespace bm::LevelScreenshot {
namespace {

bool FileExists(const std::string& path) {
    // With an error code the check answers false for a path that cannot be read, where the plain
    // overload would throw.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::shared_ptr<Texture> Decode(const std::string& path) {
    auto image = ImageUtil::LoadImageFromFile(path);
    return image ? Texture::FromImage(*image) : nullptr;
}

}  // namespace

std::shared_ptr<Texture> LookUp(int r, bool useWinScreenshot) {
    LevelImageCache& cache = LevelImageCache::Instance();
    std::string won = ImageUtil::GetPassedScreenshotFilePath(true, r);
    // The file must exist before the cache is asked, so a cached win picture is not served once
    // its file is gone.
    if (useWinScreenshot && FileExists(won)) {
        if (auto cached = cache.GetCachedImage(won)) return cached;
        auto texture = Decode(won);
        cache.CacheImage(won, texture);
        return texture;
    }
    std::string folder = ImageUtil::GetScreenshotFilePath(true, r);
    // Here the cache comes first, which saves the disk check on a hit.
    if (auto cached = cache.GetCachedImage(folder)) return cached;
    if (FileExists(folder)) {
        auto texture = Decode(folder);
        cache.CacheImage(folder, texture);
        return texture;
    }
    std::string resource = "Screenshots/" + std::to_string(r);
    if (auto cached = cache.GetCachedImage(resource)) return cached;
    if (auto image = ImageUtil::LoadTextureFromResoures(resource)) {
        auto texture = Texture::FromImage(*image);
        cache.CacheImage(resource, texture);
        return texture;
    }
    return nullptr;
}

void Show(RawImage* image, std::shared_ptr<Texture> texture) {
    if (!image) return;
    // Read before the move on the next line, which leaves the parameter null.
    bool shown = texture != nullptr;
    image->texture = std::move(texture);
    image->gameObject()->SetActive(shown);
}

}  // namespace bm::LevelScreenshot
