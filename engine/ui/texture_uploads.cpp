/*
 * Keeps one SDL texture per Texture id and brings it up to date when it is asked for. Get
 * recreates the copy when the renderer or size differs, then uploads the pixels if the versions
 * differ. Prune relies on weak references, so an entry doesn't keep its source alive.
 */
#include "engine/ui/texture_uploads.h"

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/ui/texture.h"

namespace bm {

SDL_Texture* TextureUploads::Get(SDL_Renderer* renderer, const Texture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    Entry& e = entries_[texture.id()];
    if (e.texture &&
        (e.renderer != renderer || e.width != texture.width() || e.height != texture.height())) {
        SDL_DestroyTexture(e.texture);
        e.texture = nullptr;
    }
    if (!e.texture) {
        e.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      texture.width(), texture.height());
        // The entry stays behind with an empty source, which Prune treats as expired; a later Get
        // tries again.
        if (!e.texture) return nullptr;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        DrawList::CopyWhole(e.texture);
        e.renderer = renderer;
        e.width = texture.width();
        e.height = texture.height();
        // Texture versions start at 1, so 0 never matches and a new copy is filled below.
        e.version = 0;
        e.source = texture.weak_from_this();
    }
    if (e.version != texture.version()) {
        SDL_UpdateTexture(e.texture, nullptr, texture.rgba().data(), texture.width() * 4);
        e.version = texture.version();
        DrawList::TexturePixelsChanged();
    }
    return e.texture;
}

void TextureUploads::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureUploads::Clear() {
    for (auto& [id, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
}

}  // namespace bm
