#pragma once
// What a UI element draws with: textures by sprite path or run-time texture, glyphs, the clip
// of the masks above it, and triangles batched per texture into SDL's geometry calls.

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace bm {

class TextureCache;
class GlyphAtlas;
class Texture;
class TextureUploads;
class DrawList;

class UiDrawContext {
public:
    // Textures are made with sdl; the draw calls go to list.
    UiDrawContext(SDL_Renderer* sdl, DrawList& list, TextureCache* sprites, GlyphAtlas* glyphs,
                  TextureUploads* uploads)
        : sdl_(sdl), list_(list), sprites_(sprites), glyphs_(glyphs), uploads_(uploads) {}
    ~UiDrawContext();
    UiDrawContext(const UiDrawContext&) = delete;
    UiDrawContext& operator=(const UiDrawContext&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    GlyphAtlas* glyphs() const { return glyphs_; }
    // A sprite by resource path, with its size in pixels; null when missing.
    SDL_Texture* Sprite(const std::string& path, Vec2* size = nullptr);
    SDL_Texture* Upload(const Texture& texture);

    void SetClip(bool clipped, const Rect& clip);

    // A rectangle of an element's space; uv is the texture part, (x, y) its top left corner.
    void Quad(SDL_Texture* texture, const UiAffine& toPixel, const Rect& local, const Rect& uv,
              Color color);
    // A triangle fan around points[0], in an element's space, with texture coordinates.
    void Fan(SDL_Texture* texture, const UiAffine& toPixel, const std::vector<Vec2>& points,
             const std::vector<Vec2>& uvs, Color color);
    // Lower level: vertices in target pixels.
    void Use(SDL_Texture* texture);
    int Vertex(Vec2 pixel, Vec2 uv, SDL_Color color);
    void Triangle(int a, int b, int c);
    void Flush();

    static SDL_Color ToSdl(Color c);

private:
    SDL_Renderer* sdl_;
    DrawList& list_;
    TextureCache* sprites_;
    GlyphAtlas* glyphs_;
    TextureUploads* uploads_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace bm
