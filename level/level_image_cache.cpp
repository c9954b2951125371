#include "level/level_image_cache.h"

namespace bm {

LevelImageCache& LevelImageCache::Instance() {
    static LevelImageCache cache;
    return cache;
}

std::shared_ptr<Texture> LevelImageCache::GetCachedImage(const std::string& path) const {
    if (path.empty()) return nullptr;
    auto it = textures.find(path);
    return it == textures.end() ? nullptr : it->second;
}

void LevelImageCache::CacheImage(const std::string& path, std::shared_ptr<Texture> texture) {
    if (path.empty()) return;
    textures[path] = std::move(texture);
}

}  // namespace bm
