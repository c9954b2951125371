/*
 * Renders each glyph once and packs its inked pixels into shared texture pages. Get looks up font,
 * size and character; on a miss it renders through the FontChain, crops the result, has Place find
 * room and uploads the pixels. The entry it returns holds the page, the place on it and the
 * offsets from the pen and baseline.
 */
#include "engine/ui/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/ui/font_chain.h"

namespace bm {

// SDL destroys a renderer's textures along with it, so the atlas must go before its renderer.
GlyphAtlas::~GlyphAtlas() {
    for (auto& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

// Leaves one clear pixel left of and above each glyph, so neighbours do not touch. On an empty
// page a 10 x 12 glyph lands at (1, 1) and the next one on the shelf at x 12. The first attempt
// tries the newest page, the second a page just added, where any size that passed the check fits.
// Use the returned page before the next Place, which may add another.
bool GlyphAtlas::Place(int w, int h, Page*& page, int& x, int& y) {
    if (w + 2 > kPageSize || h + 2 > kPageSize) return false;
    // Shelves: glyphs side by side in rows as tall as the tallest so far.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!pages_.empty()) {
            Page& p = pages_.back();
            if (p.shelfX + w + 1 > kPageSize) {
                p.shelfY += p.shelfHeight + 1;
                p.shelfX = 0;
                p.shelfHeight = 0;
            }
            if (p.shelfY + h + 1 <= kPageSize) {
                page = &p;
                x = p.shelfX + 1;
                y = p.shelfY + 1;
                p.shelfX += w + 1;
                p.shelfHeight = std::max(p.shelfHeight, h + 1);
                return true;
            }
        }
        Page fresh;
        fresh.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!fresh.texture) return false;
        SDL_SetTextureBlendMode(fresh.texture, SDL_BLENDMODE_BLEND);
        // A new texture's contents are undefined, so it is cleared to transparent.
        std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(fresh.texture, nullptr, clear.data(), kPageSize * 4);
        pages_.push_back(fresh);
    }
    return false;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(int font, int pixelSize, char32_t c) {
    unsigned long long key = (static_cast<unsigned long long>(font) << 56) ^
                             (static_cast<unsigned long long>(pixelSize) << 32) ^ c;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Entered before rendering, so a glyph that fails or has no ink stays cached with its defaults
    // and is not rendered again.
    Glyph& g = glyphs_[key];
    FontChain& chain = FontChain::Get();
    TTF_Font* f = chain.Font(font, pixelSize);
    SDL_Surface* rendered =
        f ? TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255}) : nullptr;
    // Gives the pixels the format of the pages and puts alpha in the top 8 bits, which the scan
    // below tests.
    SDL_Surface* s =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!s) return g;
    // Only the inked part goes into the atlas.
    int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // The bounds start inside out, so a glyph without ink, such as a space, fails this test and
    // takes no room.
    if (x1 >= x0 && y1 >= y0) {
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        Page* page = nullptr;
        int px = 0, py = 0;
        if (Place(w, h, page, px, py)) {
            SDL_Rect dst{px, py, w, h};
            // Points at the first inked pixel; the surface's own pitch then steps over the cropped
            // margins from row to row.
            const Uint8* first = static_cast<Uint8*>(s->pixels) + y0 * s->pitch + x0 * 4;
            SDL_UpdateTexture(page->texture, &dst, first, s->pitch);
            DrawList::TexturePixelsChanged();
            // The rendered surface starts at the pen (or left of it) and at the ascent.
            const FontChain::Metrics& m = chain.GlyphMetrics(font, pixelSize, c);
            g.page = page->texture;
            g.uv = {static_cast<float>(px) / kPageSize, static_cast<float>(py) / kPageSize,
                    static_cast<float>(w) / kPageSize, static_cast<float>(h) / kPageSize};
            g.left = static_cast<float>(std::min(0, m.minX) + x0);
            // Height of the ink's top above the baseline: ascent 20 with 5 empty rows gives 15.
            g.top = static_cast<float>(chain.Ascent(font, pixelSize) - y0);
            g.width = static_cast<float>(w);
            g.height = static_cast<float>(h);
        }
    }
    SDL_FreeSurface(s);
    return g;
}

}  // namespace bm
