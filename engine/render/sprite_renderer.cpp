#include "engine/render/sprite_renderer.h"

#include <SDL.h>

#include "engine/core/game_object.h"
#include "engine/render/texture_cache.h"
#include "engine/template/field_reader.h"

namespace bm {

void SpriteRenderer::Fields(FieldReader& f) {
    Renderer::Fields(f);
    f("sprite", sprite)("color", color)("size", size)("flipX", flipX)("flipY", flipY);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    SDL_Texture* texture = sprite.empty() ? nullptr : ctx.textures->Get(sprite);
    Transform& t = transform();
    Vec2 half = size * 0.5f;
    Vec2 corners[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
    float u0 = flipX ? 1.f : 0.f, u1 = 1 - u0, v0 = flipY ? 1.f : 0.f, v1 = 1 - v0;
    float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    auto toByte = [](float c) { return static_cast<Uint8>(math::Clamp01(c) * 255.f + 0.5f); };
    SDL_Color col{toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 p = ctx.ToPixel(t.TransformPoint(Vec3(corners[i])).xy());
        v[i] = {{p.x, p.y}, col, {uv[i][0], uv[i][1]}};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ctx.sdl, texture, v, 4, indices, 6);
}

}  // namespace bm
