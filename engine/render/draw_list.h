#pragma once
// One frame's draw calls in reference pixels, recorded rather than drawn: a frame equal to the
// one on screen is not drawn again, and the same frame can be played at any output scale (the
// window's letterbox, or a full-size capture).

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace bm {

class DrawList {
public:
    void Clear();
    bool empty() const { return commands_.empty(); }

    // The whole target in one colour (bars included when played into a window).
    void ClearTarget(SDL_Color color);
    void SetClip(const SDL_Rect* clip);
    void FillRect(SDL_Color color, const SDL_FRect& rect);
    // A texture (or the part of it in source, texels) stretched over rect, tinted by mod
    // (colour and alpha).
    void Copy(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& rect);
    void Copy(SDL_Texture* texture, SDL_Color mod, const SDL_FRect& rect, const SDL_Rect& source);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);

    // Where the reference frame of width x height goes: scaled by scale, its top left corner at
    // (x, y) output pixels. The default is the frame as it is, on a target of its own size.
    struct Placement {
        int x = 0, y = 0;
        float scale = 1;
        int width = 0, height = 0;
        // The target keeps its pixels from one frame to the next (a software window, not a
        // swapped GPU buffer): a frame may then redraw only its damaged part.
        bool keepsPixels = false;
    };
    // The list's first calls drawn once into a texture of the placed frame's size (the static
    // layers under what moves). Played with a texture, they are copied from it; without one,
    // only those calls are played.
    struct Underlay {
        SDL_Texture* texture = nullptr;
        size_t calls = 0;
    };
    // then runs after, still placed, for what draws straight onto the target.
    // With damage, only that part of the frame (reference pixels) is drawn.
    void Play(SDL_Renderer* renderer, const Placement& at, const std::function<void()>& then = {},
              const SDL_Rect* damage = nullptr, const Underlay* under = nullptr) const;
    // Whether the first count calls draw the same as other's.
    bool SameFirst(const DrawList& other, size_t count) const;

    // Where this list draws differently from other, in reference pixels of a frame of
    // width x height: a few rectangles, so that two small things moving far apart do not
    // redraw all that lies between them. Nothing when they differ in shape (calls added,
    // removed or clipped otherwise), which only a whole frame mends.
    struct Damaged {
        std::vector<SDL_Rect> rects;  // none: the frames draw the same pixels
        size_t firstChanged = 0;      // the calls before this one are the same in both
    };
    // Parts hidden under an opaque call drawn later that did not change are left out; scale
    // (output pixels per reference pixel) widens what such a call is trusted to hide.
    std::optional<Damaged> Damage(const DrawList& other, int width, int height,
                                  float scale = 1) const;
    static constexpr size_t kMaxDamageRects = 6;

    bool operator==(const DrawList& other) const;

    // Anything that rewrites the pixels of a texture already in use (glyph pages, uploaded
    // videos and pictures) counts here, so an unchanged list over changed pixels still draws.
    static void TexturePixelsChanged() { ++pixelGeneration_; }
    // A picture made at run time (a video frame, a downloaded picture): drawn upright pixel for
    // pixel, it is copied whole rather than as two triangles.
    static void CopyWhole(SDL_Texture* texture);
    static std::uint64_t pixelGeneration() { return pixelGeneration_; }

private:
    enum class Op : std::uint8_t { ClearTarget, Clip, NoClip, Fill, Copy, Geometry };
    struct Command {
        Op op;
        SDL_Color color;
        SDL_Texture* texture;
        SDL_FRect rect;
        SDL_Rect clip;  // also a copy's source part; empty: the whole texture
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        bool operator==(const Command& o) const;
    };
    SDL_FRect Bounds(const Command& c) const;
    // The part of a frame of width x height (reference pixels, shown at scale) that c surely
    // paints over with opaque pixels within clip; empty when it paints nothing opaque.
    SDL_Rect Cover(const Command& c, const SDL_Rect* clip, float scale, int width,
                   int height) const;
    bool SameDrawing(const Command& c, const DrawList& other, const Command& o) const;

    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    static inline std::uint64_t pixelGeneration_ = 0;
};

}  // namespace bm
