#pragma once
// Textures of image resources, loaded once per renderer.

#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace bm {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null (and one log line the first time) for a missing or undecodable image.
    SDL_Texture* Get(const std::string& resourcePath);

private:
    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace bm
