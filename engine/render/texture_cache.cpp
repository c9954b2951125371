#include "engine/render/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace bm {

TextureCache::~TextureCache() {
    for (auto& [path, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* TextureCache::Get(const std::string& resourcePath) {
    if (auto it = textures_.find(resourcePath); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (auto file = Resources::ImageFile(resourcePath)) {
        SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
        SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            SDL_FreeSurface(surface);
        }
        if (!texture) Log::Warning("could not decode image " + file->string());
    }
    textures_[resourcePath] = texture;
    return texture;
}

}  // namespace bm
