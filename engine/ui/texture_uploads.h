#pragma once
// The renderer's copies of run-time textures, made on first draw and refreshed when the pixels
// change; dropped with the texture or with the renderer.

#include <cstdint>
#include <map>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace bm {

class Texture;

class TextureUploads {
public:
    TextureUploads() = default;
    ~TextureUploads() { Clear(); }
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;

    SDL_Texture* Get(SDL_Renderer* renderer, const Texture& texture);
    // Frees the copies of textures nobody holds any more.
    void Prune();
    void Clear();

private:
    struct Entry {
        SDL_Renderer* renderer = nullptr;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        std::weak_ptr<const Texture> source;
    };
    std::map<std::uint64_t, Entry> entries_;
};

}  // namespace bm
