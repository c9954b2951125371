/*
 * Lays out a string and draws it as glyph quads, redoing the layout when something it depends on
 * has changed. MakeKey gathers those inputs; LayoutFor and Measure compare them with the stored
 * key and reuse the result when they are equal. The layout for drawing and the two measurements
 * have separate caches, so asking for a preferred size doesn't discard what Draw uses.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/template/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_node.h"

namespace bm {

// C++ wants this specialization declared before any use that would instantiate the general
// template, so it stands ahead of Fields.
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<const char*, TextAnchor> kNames[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
};

void Text::Fields(FieldReader& f) {
    Graphic::Fields(f);
    f("text", text)("fontSize", fontSize)("alignment", alignment);
    f.Enum("horizontalOverflow", horizontalOverflow,
           {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
    f.Enum("verticalOverflow", verticalOverflow,
           {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}});
    f("bestFit", bestFit)("minSize", minSize)("maxSize", maxSize)("lineSpacing", lineSpacing)(
        "upperCase", upperCase);
}

float Text::PixelScale() const {
    Canvas* canvas = Canvas::RootOf(gameObject());
    return canvas ? canvas->scaleFactor() : 1.f;
}

// Whatever affects the layout must be copied here, or a change to it would go on showing the old
// layout. Colour is absent on purpose of the cache: it is applied in Draw and needs no new layout.
Text::Key Text::MakeKey(Vec2 extent) const {
    Key k;
    k.text = text;
    k.upperCase = upperCase;
    k.settings.fontSize = fontSize;
    k.settings.alignment = alignment;
    k.settings.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    k.settings.truncate = verticalOverflow == VerticalOverflow::Truncate;
    k.settings.lineSpacing = lineSpacing;
    k.settings.extent = extent;
    k.settings.pixelScale = PixelScale();
    k.bestFit = bestFit;
    k.minSize = minSize;
    k.maxSize = maxSize;
    return k;
}

const TextLayout& Text::LayoutFor(const Key& key) const {
    if (hasLayout_ && key == key_) return layout_;
    std::u32string chars = DecodeUtf8(key.text);
    if (key.upperCase) chars = ToUpper(std::move(chars));
    TextSettings s = key.settings;
    // The fitted size goes into the copy while key_ keeps the requested settings; otherwise the
    // next comparison would fail and the search would run again for every call.
    if (key.bestFit) s.fontSize = BestFitSize(chars, s, key.minSize, key.maxSize);
    layout_ = LayOutText(chars, s);
    key_ = key;
    hasLayout_ = true;
    return layout_;
}

const TextLayout& Text::layout() const {
    // The returned reference points into the cache, and its content changes when a later call
    // finds a different key.
    return LayoutFor(MakeKey(rectTransform()->size()));
}

int Text::resolvedFontSize() const {
    const TextLayout& l = layout();
    float ps = PixelScale();
    // Converts pixels back to canvas units: 48 pixels at a scale of 1.5 are size 32.
    return ps > 0 ? static_cast<int>(std::lround(l.pixelSize / ps)) : fontSize;
}

const Text::Measured& Text::Measure(const Key& key, Measured& cache) const {
    if (cache.known && cache.key == key) return cache;
    std::u32string chars = DecodeUtf8(key.text);
    if (key.upperCase) chars = ToUpper(std::move(chars));
    TextLayout l = LayOutText(chars, key.settings);
    cache = {key, true, l.width, l.height};
    return cache;
}

float Text::preferredWidth() const {
    // Practically unbounded, so the extent doesn't limit the measured line. Best fit is off, so
    // fontSize itself is measured.
    Key k = MakeKey({1e6f, 1e6f});
    k.settings.wrap = false;
    k.bestFit = false;
    return Measure(k, unwrapped_).width;
}

float Text::preferredHeight() const {
    // Keeps the current width, so the result is valid for that width; a layout that changes the
    // width has to ask again.
    Key k = MakeKey({rectTransform()->size().x, 1e6f});
    k.bestFit = false;
    // A cache of its own, since width and height use different keys and would evict each other in
    // PreferredSize.
    return Measure(k, wrapped_).height;
}

Vec2 Text::PreferredSize() const {
    return {preferredWidth(), preferredHeight()};
}

void Text::Draw(UiDrawContext& ctx, const UiNode& node) {
    Color c = DrawColor(node.alpha);
    if (c.a <= 0 || text.empty() || !ctx.glyphs()) return;
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    const TextLayout& l = layout();
    GlyphAtlas& atlas = *ctx.glyphs();
    float ps = PixelScale();
    float top = r.y + r.height;
    const UiAffine& m = node.toPixel;
    // Without rotation or skew, x and y can be rounded separately. The nonzero tests protect the
    // divisions below.
    bool axisAligned = m.ex.y == 0 && m.ey.x == 0 && m.ex.x != 0 && m.ey.y != 0;
    for (const LaidGlyph& g : l.glyphs) {
        const GlyphAtlas::Glyph& a = atlas.Get(g.font, l.pixelSize, g.character);
        if (!a.page) continue;
        // Glyph measures are in pixels and become units by dividing by ps: 24 pixels at a scale of
        // 2 cover 12 units. Baselines count down from the top edge while y grows upwards.
        float x = r.x + g.x + a.left / ps, y = top - g.baseline + a.top / ps;
        if (axisAligned) {
            // Glyphs on whole pixels stay crisp; turned texts skip this.
            Vec2 p = m.Apply({x, y});
            // The shift is found in pixels and taken back to units: at 100.4 with a scale of 2, x
            // moves by -0.2.
            x += (std::round(p.x) - p.x) / m.ex.x;
            y += (std::round(p.y) - p.y) / m.ey.y;
        }
        // The point above is the glyph's upper left corner, while Rect starts at the bottom, so
        // the height is subtracted.
        Rect quad{x, y - a.height / ps, a.width / ps, a.height / ps};
        ctx.Quad(a.page, node.toPixel, quad, a.uv, c);
    }
}

}  // namespace bm
