/*
 * Keeps shared textures in one map per process; callers look up a path first and store the texture
 * after loading it.
 */
#include "platform/community_image_cache.h"

namespace bm::Community {

ImageCache& ImageCache::Instance() {
    static ImageCache cache;
    return cache;
}

void ImageCache::CacheImage(const std::string& path, std::shared_ptr<Texture> texture) {
    if (path.empty()) return;
    // A second texture under the same path replaces the first.
    textures[path] = std::move(texture);
}

std::shared_ptr<Texture> ImageCache::GetCachedImage(const std::string& path) const {
    auto it = textures.find(path);
    return it == textures.end() ? nullptr : it->second;
}

}  // namespace bm::Community
