/*
 * Collects transformed quads and fans into one vertex and index list and hands them to the draw
 * list in batches. A batch has one texture and one clip, so changing either flushes what was
 * gathered before. Shapes choose their texture first and then add vertices, because a flush
 * restarts the vertex numbering at 0.
 */
#include "engine/ui/ui_draw.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/ui_system.h"

namespace bm {

// Pending triangles have to go out before the clip they were meant for is lifted.
UiDrawContext::~UiDrawContext() {
    Flush();
    list_.SetClip(nullptr);
}

SDL_Color UiDrawContext::ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

SDL_Texture* UiDrawContext::Sprite(const std::string& path, Vec2* size) {
    if (path.empty() || !sprites_) return nullptr;
    SDL_Texture* t = sprites_->Get(path);
    if (t && size) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        *size = {static_cast<float>(w), static_cast<float>(h)};
    }
    return t;
}

SDL_Texture* UiDrawContext::Upload(const Texture& texture) {
    return uploads_ ? uploads_->Get(sdl_, texture) : nullptr;
}

// The clip grows outwards to whole pixels: x 10.4 with width 5.2 covers 10 to 16, so w is 6.
void UiDrawContext::SetClip(bool clipped, const Rect& clip) {
    SDL_Rect r{0, 0, 0, 0};
    if (clipped) {
        int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
        int x1 = static_cast<int>(std::ceil(clip.x + clip.width));
        int y1 = static_cast<int>(std::ceil(clip.y + clip.height));
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    // An unchanged clip returns early and keeps the current batch going.
    if (clipped == clipped_ &&
        (!clipped || (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h)))
        return;
    Flush();
    clipped_ = clipped;
    clip_ = r;
    list_.SetClip(clipped ? &clip_ : nullptr);
}

void UiDrawContext::Use(SDL_Texture* texture) {
    // Flush draws with texture_, so it has to run before the new one is stored.
    if (texture != texture_) Flush();
    texture_ = texture;
}

// The returned index holds until the next flush.
int UiDrawContext::Vertex(Vec2 pixel, Vec2 uv, SDL_Color color) {
    vertices_.push_back({{pixel.x, pixel.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void UiDrawContext::Triangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void UiDrawContext::Flush() {
    if (!indices_.empty())
        list_.Geometry(texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

// Local y grows upwards and v downwards, so the corner at local.y takes v1, the bottom of the
// image. Four vertices serve both triangles, which share the diagonal from a to d.
void UiDrawContext::Quad(SDL_Texture* texture, const UiAffine& m, const Rect& local, const Rect& uv,
                         Color color) {
    if (local.width == 0 || local.height == 0 || color.a <= 0) return;
    Use(texture);
    SDL_Color c = ToSdl(color);
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    int a = Vertex(m.Apply({local.x, local.y}), {u0, v1}, c);
    int b = Vertex(m.Apply({local.x + local.width, local.y}), {u1, v1}, c);
    int d = Vertex(m.Apply({local.x + local.width, local.y + local.height}), {u1, v0}, c);
    int e = Vertex(m.Apply({local.x, local.y + local.height}), {u0, v0}, c);
    Triangle(a, b, d);
    Triangle(a, d, e);
}

// Every triangle starts at the first point, so the outline should be convex. Five points give
// three triangles: 0-1-2, 0-2-3 and 0-3-4.
void UiDrawContext::Fan(SDL_Texture* texture, const UiAffine& m, const std::vector<Vec2>& points,
                        const std::vector<Vec2>& uvs, Color color) {
    if (points.size() < 3 || uvs.size() != points.size() || color.a <= 0) return;
    Use(texture);
    SDL_Color c = ToSdl(color);
    int first = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        int v = Vertex(m.Apply(points[i]), uvs[i], c);
        if (i == 0) first = v;
    }
    for (size_t i = 1; i + 1 < points.size(); ++i)
        Triangle(first, first + static_cast<int>(i), first + static_cast<int>(i) + 1);
}

}  // namespace bm
