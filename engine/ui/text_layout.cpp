/*
 * Turns a string into positioned glyphs in two passes: the first breaks the text into lines of
 * measured pieces, the second aligns the visible lines and emits their glyphs. Measuring happens
 * in target pixels; what leaves the layout, apart from pixelSize, is divided by the pixel scale
 * into the rectangle's units. BestFitSize repeats the whole layout at different sizes and reads
 * its fits flag, so a change to what counts as fitting also changes the sizes it picks.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_chain.h"

namespace bm {
namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks that must not start a line.
bool NoBreakBefore(char32_t c) {
    static constexpr char32_t kMarks[] = {U'、', U'。', U'，', U'．', U'：', U'；', U'？', U'！',
                                          U'）', U'」', U'』', U'】', U'》', U'〉', U'ー', U'…',
                                          U',',  U'.',  U'!',  U'?',  U':',  U';',  U')'};
    return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}

// Maps one code point to one code point, so a letter whose capital form is two letters, such as
// 'ß', comes back unchanged.
char32_t Upper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign; 32 below it lies the multiplication sign, not a capital.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    // In these ranges an odd code point steps down, 0x101 to 0x100; in the next ones an even one
    // does, 0x13A to 0x139.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & 1 ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c & 1 ? c : c - 1;
    if (c == 0x17F) return 'S';
    // Final sigma shares its capital with the ordinary one. It has to be caught before the range
    // below, which would give the unassigned 0x3A2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 32;
    if (c == 0x3AC) return 0x386;
    if (c >= 0x3AD && c <= 0x3AF) return c - 37;
    if (c == 0x3CC) return 0x38C;
    if (c == 0x3CD || c == 0x3CE) return c - 63;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
        return c & 1 ? c - 1 : c;
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) return c & 1 ? c - 1 : c;
    return c;
}

struct Piece {
    int font;
    char32_t c;
    // In pixels; grows by the kerning once a following piece of the same font arrives.
    float advance;
};

// Trailing spaces don't count, so they neither force a wrap nor shift centred and right-aligned
// lines. A line of spaces has width 0.
float LineWidth(const std::vector<Piece>& line) {
    size_t end = line.size();
    while (end > 0 && line[end - 1].c == ' ') --end;
    float w = 0;
    for (size_t i = 0; i < end; ++i) w += line[i].advance;
    return w;
}

}  // namespace

std::u32string ToUpper(std::u32string text) {
    for (char32_t& c : text) c = Upper(c);
    return text;
}

TextLayout LayOutText(const std::u32string& text, const TextSettings& s) {
    TextLayout layout;
    FontChain& chain = FontChain::Get();
    float ps = s.pixelScale > 0 ? s.pixelScale : 1;
    int px = std::max(1, static_cast<int>(std::lround(s.fontSize * ps)));
    layout.pixelSize = px;
    // The pixel size is already set here; the glyph list stays empty, the sizes 0 and fits true.
    if (text.empty() || chain.fontCount() == 0) return layout;
    float lineHeight = chain.LineSkip(px) * s.lineSpacing;
    float ascent = static_cast<float>(chain.Ascent(0, px));
    float width = s.extent.x * ps, height = s.extent.y * ps;

    std::vector<std::vector<Piece>> lines(1);
    int lastBreak = -1;    // the current line may end after this piece
    bool wordCut = false;  // a word too wide for a line went on across two
    for (char32_t c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.emplace_back();
            lastBreak = -1;
            continue;
        }
        if (c == '\t') c = ' ';
        std::vector<Piece>* line = &lines.back();
        int font = chain.FontFor(c);
        float advance = static_cast<float>(chain.GlyphMetrics(font, px, c).advance);
        if (!line->empty() && line->back().font == font)
            line->back().advance += static_cast<float>(chain.Kerning(font, px, line->back().c, c));
        bool space = c == ' ';
        // Set before the overflow test, so a CJK character that overflows can itself start the
        // next line.
        if (s.wrap && !line->empty() && !space && !NoBreakBefore(c) &&
            (IsCjk(c) || IsCjk(line->back().c)))
            lastBreak = static_cast<int>(line->size()) - 1;
        // The first piece of a line is exempt: a glyph wider than the rectangle is still placed
        // instead of leaving an empty line.
        if (s.wrap && !space && !line->empty() && LineWidth(*line) + advance > width + 0.01f) {
            std::vector<Piece> next;
            // Pieces after the break move down with the word. For "aaaa bbbb" the space is piece
            // 4, so everything from piece 5 on is carried over.
            if (lastBreak >= 0) {
                next.assign(line->begin() + lastBreak + 1, line->end());
                line->resize(static_cast<size_t>(lastBreak) + 1);
            } else {
                wordCut = true;
            }
            lines.push_back(std::move(next));
            // push_back may have moved the lines, so the old pointer can't be used again.
            line = &lines.back();
            lastBreak = -1;
        }
        line->push_back({font, c, advance});
        if (space) lastBreak = static_cast<int>(line->size()) - 1;
    }

    size_t visible = lines.size();
    if (s.truncate)
        while (visible > 0 && visible * lineHeight > height + 0.5f) --visible;
    // Cut lines count too, so the reported width doesn't depend on truncation.
    float widest = 0;
    for (auto& line : lines) widest = std::max(widest, LineWidth(line));
    layout.fits = visible == lines.size() && !wordCut && (s.wrap || widest <= width + 0.5f);
    float blockHeight = static_cast<float>(visible) * lineHeight;
    // The spare height is negative when untruncated lines overflow; any anchor factor above 0 then
    // starts the block above the rectangle.
    float top = (height - blockHeight) * AnchorY(s.alignment);
    for (size_t i = 0; i < visible; ++i) {
        const auto& line = lines[i];
        float pen = (width - LineWidth(line)) * AnchorX(s.alignment);
        float baseline = top + ascent + static_cast<float>(i) * lineHeight;
        for (const Piece& p : line) {
            if (p.c != ' ') layout.glyphs.push_back({p.font, p.c, pen / ps, baseline / ps});
            pen += p.advance;
        }
    }
    layout.width = widest / ps;
    layout.height = static_cast<float>(lines.size()) * lineHeight / ps;
    return layout;
}

int BestFitSize(const std::u32string& text, TextSettings settings, int minSize, int maxSize) {
    if (minSize > maxSize) std::swap(minSize, maxSize);
    // Without truncation, lines below the rectangle would not count against fits.
    settings.truncate = true;
    int lo = std::max(1, minSize), hi = std::max(lo, maxSize);
    while (lo < hi) {
        // Rounds up so that the range shrinks each time: with 10 and 11 left, rounding down would
        // try 10 forever if it fits.
        int mid = (lo + hi + 1) / 2;
        settings.fontSize = mid;
        if (LayOutText(text, settings).fits)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace bm
