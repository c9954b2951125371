#pragma once
// Glyph images of the font chain packed into a few large textures of one renderer, so that a
// whole text draws as one batch of quads. Glyphs are rendered once per font, pixel size and
// character, white, and coloured by the vertices.

#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bm {

class GlyphAtlas {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;  // null for a glyph without ink
        Rect uv;                      // in the page, fractions, origin top left
        float left = 0;               // ink box from the pen, pixels
        float top = 0;                // ink box top above the baseline, pixels
        float width = 0;
        float height = 0;
    };

    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Glyph& Get(int font, int pixelSize, char32_t character);
    SDL_Renderer* renderer() const { return renderer_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    static constexpr int kPageSize = 1024;
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    bool Place(int w, int h, Page*& page, int& x, int& y);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::unordered_map<unsigned long long, Glyph> glyphs_;
};

}  // namespace bm
