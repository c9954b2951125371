#pragma once
// The process-wide store of decoded portrait textures of the community rows, by file path.
// Entries stay until the process ends.

#include <map>
#include <memory>
#include <string>

namespace bm {

class Texture;

namespace Community {

class ImageCache {
public:
    static ImageCache& Instance();

    // An empty path stores nothing.
    void CacheImage(const std::string& path, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetCachedImage(const std::string& path) const;

    // Forgets every texture, as a new process would (tests).
    void ClearForTests() { textures.clear(); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace Community
}  // namespace bm
