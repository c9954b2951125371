#pragma once
// The process-wide cache of level screenshot textures, keyed by file or resource path. Entries
// stay until the process ends; a stored empty texture reads as a miss.

#include <map>
#include <memory>
#include <string>

namespace bm {

class Texture;

class LevelImageCache {
public:
    static LevelImageCache& Instance();

    std::shared_ptr<Texture> GetCachedImage(const std::string& path) const;
    void CacheImage(const std::string& path, std::shared_ptr<Texture> texture);

    // Forgets every texture, as a new process would (tests).
    void ClearForTests() { textures.clear(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace bm
