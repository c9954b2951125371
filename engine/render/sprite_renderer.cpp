#include "engine/render/sprite_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/texture_cache.h"
#include "engine/template/field_reader.h"

namespace bm {

template <>
struct EnumNames<SpriteDrawMode> {
    static constexpr std::pair<const char*, SpriteDrawMode> kNames[] = {
        {"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}};
};

void SpriteRenderer::Fields(FieldReader& f) {
    Renderer::Fields(f);
    f("sprite", sprite)("color", color)("size", size)("flipX", flipX)("flipY", flipY)(
        "drawMode", drawMode)("border", border)("pixelsPerUnit", pixelsPerUnit);
}

std::string SpriteRenderer::spriteName() const {
    size_t slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

namespace {
// A sprite far larger than the view (a scrolling level's backdrop) is copied as the part of its
// texture that the view shows, widened to whole texels so that it never slides as the camera
// moves: stretching the whole texture over many screens costs the renderer more than the view.
void DrawUpright(RenderContext& ctx, SDL_Texture* texture, SDL_Color col, const SDL_FRect& dst) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) {
        ctx.draw->Copy(texture, col, dst);
        return;
    }
    // Texels of one opaque colour (a plain backdrop) come out as that colour, tinted as a copy
    // tints them: filled, for far less than a stretched copy.
    OneColourPart plain = col.a == 255 ? ctx.textures->OneColour(texture) : OneColourPart{};
    auto plainUpTo = [&](int x1, int y1) {
        return (x1 < plain.width || plain.width == tw) && (y1 < plain.height || plain.height == th);
    };
    auto fill = [&](const SDL_FRect& rect) {
        auto tint = [](Uint8 c, Uint8 by) { return static_cast<Uint8>(c * by / 255); };
        ctx.draw->FillRect({tint(plain.color.r, col.r), tint(plain.color.g, col.g),
                            tint(plain.color.b, col.b), 255},
                           rect);
    };
    const Rect& view = ctx.pixelRect;
    bool huge = dst.w > 2 * view.width || dst.h > 2 * view.height;
    if (!huge) {
        if (plainUpTo(tw, th))
            fill(dst);
        else
            ctx.draw->Copy(texture, col, dst);
        return;
    }
    float left = std::max(dst.x, view.x), right = std::min(dst.x + dst.w, view.x + view.width);
    float top = std::max(dst.y, view.y), bottom = std::min(dst.y + dst.h, view.y + view.height);
    if (right <= left || bottom <= top) return;  // wholly outside the view
    float perX = static_cast<float>(tw) / dst.w, perY = static_cast<float>(th) / dst.h;
    int x0 = std::clamp(static_cast<int>(std::floor((left - dst.x) * perX)), 0, tw - 1);
    int x1 = std::clamp(static_cast<int>(std::ceil((right - dst.x) * perX)), x0 + 1, tw);
    int y0 = std::clamp(static_cast<int>(std::floor((top - dst.y) * perY)), 0, th - 1);
    int y1 = std::clamp(static_cast<int>(std::ceil((bottom - dst.y) * perY)), y0 + 1, th);
    SDL_FRect part{dst.x + static_cast<float>(x0) / perX, dst.y + static_cast<float>(y0) / perY,
                   static_cast<float>(x1 - x0) / perX, static_cast<float>(y1 - y0) / perY};
    if (plainUpTo(x1, y1))
        fill(part);
    else
        ctx.draw->Copy(texture, col, part, SDL_Rect{x0, y0, x1 - x0, y1 - y0});
}
}  // namespace

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (color.a <= 0) return;
    Transform& t = transform();
    Vec3 scale = t.lossyScale();
    Vec2 drawn{size.x * scale.x * ctx.pixelsPerUnit, size.y * scale.y * ctx.pixelsPerUnit};
    SDL_Texture* texture = sprite.empty() ? nullptr : ctx.textures->Get(sprite, drawn.x, drawn.y);
    if (!sprite.empty() && !texture) return;  // a missing image draws nothing (and logs once)
    SDL_Color col = ToSdlColor(color);
    float turn = std::fmod(t.rotation(), 360.f);
    bool upright = std::fabs(turn) < 1e-3f && drawn.x > 0 && drawn.y > 0;

    // Upright plain sprites are blitted: much cheaper than triangles on the software renderer.
    if (upright && drawMode == SpriteDrawMode::Simple && !flipX && !flipY) {
        Vec2 c = ctx.ToPixel(t.position().xy());
        SDL_FRect dst{c.x - drawn.x / 2, c.y - drawn.y / 2, drawn.x, drawn.y};
        if (!texture) {
            ctx.draw->FillRect(col, dst);
            return;
        }
        DrawUpright(ctx, texture, col, dst);
        return;
    }

    Vec2 half = size * 0.5f;
    Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = ctx.ToPixel(t.TransformPoint(Vec3(local[i])).xy());
    Geometry g;
    if (drawMode == SpriteDrawMode::Sliced && texture && border.size() == 4) {
        const TextureInfo& info = ctx.textures->Info(sprite);
        float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
        float iw = static_cast<float>(std::max(info.width, 1)),
              ih = static_cast<float>(std::max(info.height, 1));
        auto frac = [](float part, float whole) { return whole > 0 ? part / whole : 0.f; };
        SlicedBorder quad{frac(border[0] / pixelsPerUnit, w), frac(border[1] / pixelsPerUnit, h),
                          frac(border[2] / pixelsPerUnit, w), frac(border[3] / pixelsPerUnit, h)};
        SlicedBorder tex{border[0] / iw, border[1] / ih, border[2] / iw, border[3] / ih};
        AppendSliced(g, corners, quad, tex, col, flipX, flipY);
    } else {
        float u0 = flipX ? 1.f : 0.f, u1 = 1 - u0, v0 = flipY ? 0.f : 1.f, v1 = 1 - v0;
        Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        for (int i = 0; i < 4; ++i) g.Add(corners[i], col, uv[i]);
        // SDL's software renderer redraws two triangles that cover an upright rectangle as a
        // plain copy, which can mirror but not turn: a right-angle turn came out as a half
        // turn. A fan round the centre is no rectangle to it.
        bool square = std::fabs(corners[0].x - corners[1].x) < 0.01f ||
                      std::fabs(corners[0].y - corners[1].y) < 0.01f;
        if (square) {
            int mid = g.Add((corners[0] + corners[2]) * 0.5f, col, {0.5f, 0.5f});
            for (int i = 0; i < 4; ++i) g.Triangle(mid, i, (i + 1) % 4);
        } else {
            g.Quad(0, 1, 2, 3);
        }
    }
    g.Draw(*ctx.draw, texture);
}

}  // namespace bm
