/*
 * Pairs a map from path to texture with a list of paths in order of use. Each map entry keeps an
 * iterator to its list node, so a hit or a repeated store moves the path to the front without
 * searching the list.
 */
#include "level/level_image_cache.h"

namespace bm {

LevelImageCache& LevelImageCache::Instance() {
    static LevelImageCache cache;
    return cache;
}

std::shared_ptr<Texture> LevelImageCache::GetCachedImage(const std::string& path) const {
    if (path.empty()) return nullptr;
    auto it = textures.find(path);
    if (it == textures.end()) return nullptr;
    // Splicing relinks the node in place, so the iterator stored in the entry stays valid.
    recency.splice(recency.begin(), recency, it->second.use);
    return it->second.texture;
}

void LevelImageCache::CacheImage(const std::string& path, std::shared_ptr<Texture> texture) {
    if (path.empty()) return;
    if (auto it = textures.find(path); it != textures.end()) {
        it->second.texture = std::move(texture);
        recency.splice(recency.begin(), recency, it->second.use);
        return;
    }
    recency.push_front(path);
    textures[path] = {std::move(texture), recency.begin()};
    while (textures.size() > kCapacity) {
        // The map entry goes first, because its key is read from the list node that pop_back
        // destroys.
        textures.erase(recency.back());
        recency.pop_back();
    }
}

}  // namespace bm
