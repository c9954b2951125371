/*
 * Draws image widgets as textured quads and fans, and reads their template fields and natural
 * sizes. UiImage::Draw finds the sprite through the draw context, may shrink the rectangle to the
 * sprite's shape, then picks nine slices, one whole quad or a partial fill. RawImage draws one
 * quad from a run-time texture or, without one, from a resource path. Local rectangles count y
 * upwards and textures count v downwards, so partial texture rectangles are flipped in v here.
 */
#include "engine/ui/ui_image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_node.h"

namespace bm {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

// The largest part of r with the texture's shape, kept at the pivot's place.
Rect Fit(Rect r, Vec2 texture, Vec2 pivot) {
    // Both texture sides must be above zero. A 64 x 64 sprite in a 600 x 300 rectangle has ratio 1
    // against 2, so the width shrinks to 300 and, with pivot 0.5, x moves right by 150.
    float spriteRatio = texture.x / texture.y;
    float rectRatio = r.height != 0 ? r.width / r.height : 0;
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

// The parser writes through out, so that array must live until it has run. An empty result means
// success; after an error, numbers before the bad one may already be stored.
FieldReader::CustomParser FloatList(size_t count, float* out) {
    return [count, out](const nlohmann::json& v, const std::string&,
                        std::vector<PendingReference>&) -> std::string {
        if (!v.is_array() || v.size() != count)
            return "expected a list of " + std::to_string(count) + " numbers";
        for (size_t i = 0; i < count; ++i) {
            if (!v[i].is_number())
                return "expected a list of " + std::to_string(count) + " numbers";
            if (std::string message = TemplateFloat(v[i], out[i]); !message.empty())
                return std::to_string(i) + ": " + message;
        }
        return "";
    };
}

void DrawSliced(UiDrawContext& ctx, SDL_Texture* tex, Vec2 texSize, const UiAffine& m, Rect r,
                const std::array<float, 4>& border, Color c) {
    float l = border[0], b = border[1], rt = border[2], t = border[3];
    // Borders wider together than the rectangle shrink by one factor until they just meet: 24 + 24
    // in a width of 36 gives 0.75, so 18 each. The texture coordinates below keep the full border,
    // so corner art is squeezed, not cut.
    float sx = l + rt > r.width && l + rt > 0 ? r.width / (l + rt) : 1;
    float sy = b + t > r.height && b + t > 0 ? r.height / (b + t) : 1;
    const float xs[4] = {r.x, r.x + l * sx, r.x + r.width - rt * sx, r.x + r.width};
    const float ys[4] = {r.y, r.y + b * sy, r.y + r.height - t * sy, r.y + r.height};
    const float us[4] = {0, l / texSize.x, 1 - rt / texSize.x, 1};
    const float vs[4] = {1, 1 - b / texSize.y, t / texSize.y, 0};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect part{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (part.width <= 0 || part.height <= 0) continue;
            ctx.Quad(tex, m, part, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, c);
        }
}

// The swept part of the rectangle, as a fan in the unit square [-1, 1] around its centre.
void DrawRadial(UiDrawContext& ctx, SDL_Texture* tex, const UiAffine& m, Rect r, float amount,
                int origin, bool clockwise, Color c) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360;
    auto onSquare = [](float degrees) {
        float a = degrees * math::kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        // Dividing by the larger component pushes the direction out to the square's edge: 45
        // degrees gives (1, 1).
        float k = std::max(std::abs(d.x), std::abs(d.y));
        return d / k;
    };
    // Degrees swept before a corner is reached, in [0, 360). Clockwise from the top (90), the
    // corner at 45 is 45 away; the one at 135 gives -45, which wraps to 315.
    auto along = [&](float corner) {
        float d = clockwise ? start - corner : corner - start;
        d = std::fmod(d, 360.f);
        return d < 0 ? d + 360 : d;
    };
    std::vector<float> corners;
    // Corners inside the sweep become fan points, or the rim would cut straight across them. A
    // clockwise quarter from the top yields the centre, (0, 1), (1, 1) and (1, 0).
    for (float corner : {45.f, 135.f, 225.f, 315.f})
        if (float d = along(corner); d > 0 && d < sweep) corners.push_back(d);
    // The fan needs its rim in sweep order, not in the fixed order of the loop above.
    std::sort(corners.begin(), corners.end());
    std::vector<Vec2> square{{0, 0}, onSquare(start)};
    for (float d : corners) square.push_back(onSquare(clockwise ? start - d : start + d));
    square.push_back(onSquare(clockwise ? start - sweep : start + sweep));
    std::vector<Vec2> points, uvs;
    for (Vec2 q : square) {
        Vec2 f{(q.x + 1) / 2, (q.y + 1) / 2};
        points.push_back({r.x + f.x * r.width, r.y + f.y * r.height});
        uvs.push_back({f.x, 1 - f.y});
    }
    ctx.Fan(tex, m, points, uvs, c);
}

}  // namespace

void UiImage::Fields(FieldReader& f) {
    Graphic::Fields(f);
    // Only a true value overrides imageType; false or an absent field leaves the type as read.
    bool sliced = false;
    f("sprite", sprite);
    f.Enum("imageType", type,
           {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
    f("sliced", sliced)("preserveAspect", preserveAspect);
    f.Enum("fillMethod", fillMethod,
           {{"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial360", FillMethod::Radial360}});
    f("fillOrigin", fillOrigin)("fillAmount", fillAmount)("fillClockwise", fillClockwise);
    f.Custom("border", FloatList(4, border.data()));
    // The short form of the architecture's template sketch.
    if (sliced) type = Type::Sliced;
    fillAmount = math::Clamp01(fillAmount);
}

Vec2 UiImage::SpriteSize(const std::string& path) {
    static std::map<std::string, Vec2> sizes;
    if (path.empty()) return {};
    // Keyed by the assets folder too: tests switch between them.
    std::string key = Resources::root().string() + "|" + path;
    if (auto it = sizes.find(key); it != sizes.end()) return it->second;
    Vec2 size;
    if (auto file = Resources::ImageFile(path)) {
        SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb");
        // The 1 makes IMG_Load_RW close rw even when loading fails, so only the surface is freed
        // here.
        if (SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    // Failures are stored as (0, 0) too, so a file added after a miss goes unseen.
    sizes[key] = size;
    return size;
}

Vec2 UiImage::PreferredSize() const {
    Vec2 s = SpriteSize(activeSprite());
    return s.x > 0 ? s : Vec2{-1, -1};
}

void UiImage::SetNativeSize() {
    Vec2 s = SpriteSize(activeSprite());
    if (s.x <= 0 || s.y <= 0) return;
    RectTransform* rt = rectTransform();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y);
}

void UiImage::Draw(UiDrawContext& ctx, const UiNode& node) {
    Color c = DrawColor(node.alpha);
    if (c.a <= 0) return;
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    Vec2 texSize;
    SDL_Texture* tex = ctx.Sprite(activeSprite(), &texSize);
    bool hasTex = tex && texSize.x > 0 && texSize.y > 0;
    if (hasTex && preserveAspect && type != Type::Sliced) r = Fit(r, texSize, rt->pivot());
    const UiAffine& m = node.toPixel;
    bool anyBorder = border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    if (type == Type::Sliced && hasTex && anyBorder) {
        DrawSliced(ctx, tex, texSize, m, r, border, c);
        return;
    }
    // A sliced image without a sprite or a positive border also ends here, stretched whole.
    if (type != Type::Filled || fillAmount >= 1) {
        ctx.Quad(tex, m, r, kWholeTexture, c);
        return;
    }
    float a = math::Clamp01(fillAmount);
    if (a <= 0) return;
    switch (fillMethod) {
        // Rectangle and texture are trimmed by the same share, so the picture is uncovered, not
        // squashed. From the right at 0.25, a width of 400 starts at 300 and u at 0.75.
        case FillMethod::Horizontal:
            if (fillOrigin == 1)
                ctx.Quad(tex, m, {r.x + r.width * (1 - a), r.y, r.width * a, r.height},
                         {1 - a, 0, a, 1}, c);
            else
                ctx.Quad(tex, m, {r.x, r.y, r.width * a, r.height}, {0, 0, a, 1}, c);
            break;
        // The texture's top is v 0, so a fill from the top takes v from 0 to a, and one from the
        // bottom 1 - a to 1.
        case FillMethod::Vertical:
            if (fillOrigin == 1)
                ctx.Quad(tex, m, {r.x, r.y + r.height * (1 - a), r.width, r.height * a},
                         {0, 0, 1, a}, c);
            else
                ctx.Quad(tex, m, {r.x, r.y, r.width, r.height * a}, {0, 1 - a, 1, a}, c);
            break;
        case FillMethod::Radial360:
            DrawRadial(ctx, tex, m, r, a, fillOrigin, fillClockwise, c);
            break;
    }
}

void RawImage::Fields(FieldReader& f) {
    Graphic::Fields(f);
    // Seeded with the current values, so a template without uvRect keeps them.
    float uv[4] = {uvRect.x, uvRect.y, uvRect.width, uvRect.height};
    f("texture", texturePath).Custom("uvRect", FloatList(4, uv));
    uvRect = {uv[0], uv[1], uv[2], uv[3]};
}

Vec2 RawImage::PreferredSize() const {
    if (texture)
        return {static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    Vec2 s = UiImage::SpriteSize(texturePath);
    return s.x > 0 ? s : Vec2{-1, -1};
}

void RawImage::SetNativeSize() {
    Vec2 s = PreferredSize();
    if (s.x <= 0) return;
    RectTransform* rt = rectTransform();
    // Sizes the rectangle for the shown part only: half of a 64-pixel width gives 32.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.x * uvRect.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.y * uvRect.height);
}

void RawImage::Draw(UiDrawContext& ctx, const UiNode& node) {
    Color c = DrawColor(node.alpha);
    if (c.a <= 0) return;
    SDL_Texture* tex = texture ? ctx.Upload(*texture) : ctx.Sprite(texturePath);
    // The rectangle counts its uv rect from the bottom, textures from the top.
    Rect uv{uvRect.x, 1 - uvRect.y - uvRect.height, uvRect.width, uvRect.height};
    // The lowest quarter, y 0 and height 0.25, starts at v 0.75.
    ctx.Quad(tex, node.toPixel, rectTransform()->rect(), uv, c);
}

}  // namespace bm
