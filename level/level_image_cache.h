#pragma once
// The process-wide cache of level screenshot textures, keyed by file or resource path. It keeps
// the most recently used pictures only (a few pages of level cells), so a long session does not
// hold every picture it has shown; a cell showing an evicted picture keeps its own reference. A
// stored empty texture reads as a miss.

#include <list>
#include <map>
#include <memory>
#include <string>

namespace bm {

class Texture;

class LevelImageCache {
public:
    // Enough for the cells of the level list and the chapter list on screen and a page on
    // either side.
    static constexpr size_t kCapacity = 48;

    static LevelImageCache& Instance();

    // A hit counts as a use.
    std::shared_ptr<Texture> GetCachedImage(const std::string& path) const;
    void CacheImage(const std::string& path, std::shared_ptr<Texture> texture);
    size_t size() const { return textures.size(); }

    // Forgets every texture, as a new process would (tests).
    void ClearForTests() {
        textures.clear();
        recency.clear();
    }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::list<std::string>::iterator use;
    };
    // Most recently used first.
    mutable std::list<std::string> recency;
    mutable std::map<std::string, Entry> textures;
};

}  // namespace bm
