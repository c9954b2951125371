#pragma once
// Lays a text out in a rectangle with the font chain: lines broken at spaces and between
// Chinese, Japanese and Korean characters, aligned, cut at the bottom when asked, and the best
// fitting size when asked. Positions are in the rectangle's units from its top left corner,
// y growing downwards, measured at the pixel size the text will be drawn at.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/utf8.h"
#include "engine/ui/ui_geometry.h"

namespace bm {

struct TextSettings {
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;  // drop lines below the rectangle
    float lineSpacing = 1;
    Vec2 extent;           // the rectangle's size
    float pixelScale = 1;  // target pixels per unit
    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    int font = 0;
    char32_t character = 0;
    float x = 0;         // pen position
    float baseline = 0;  // from the top
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    int pixelSize = 0;
    float width = 0;   // widest line
    float height = 0;  // all lines
    bool fits = true;  // nothing was cut and no line is wider than the rectangle
};

std::u32string ToUpper(std::u32string text);

TextLayout LayOutText(const std::u32string& text, const TextSettings& settings);
// The largest size in [minSize, maxSize] whose layout fits (minSize when none does).
int BestFitSize(const std::u32string& text, TextSettings settings, int minSize, int maxSize);

}  // namespace bm
