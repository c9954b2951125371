/*
 * Exercises the font chain, the layout, upper casing, UTF-8 decoding and the Text component with
 * real fonts. Since exact glyph widths belong to the fonts, most layout checks compare line
 * counts, bounds and the fits flag instead of exact positions. Lines are counted by the distinct
 * baselines of the glyphs, and the best-fit checks lay the text out again at the size returned.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "engine/testing/engine_fixture.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/font_chain.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace bm {
namespace {

using testing::MakeCanvas;
using testing::MakeWidget;

class TextTest : public EngineFixture {};

// Glyphs of one line share exactly the same baseline value, so the size of the set is the number
// of visible lines. A line without glyphs, empty or all spaces, isn't counted.
std::set<float> Baselines(const TextLayout& l) {
    std::set<float> lines;
    for (auto& g : l.glyphs) lines.insert(g.baseline);
    return lines;
}

TEST_F(TextTest, OneFontChainShowsEveryScriptOfTheGame) {
    FontChain& chain = FontChain::Get();
    // The font numbers in the table below mean something just for a chain of these two fonts, so
    // the test stops here otherwise.
    ASSERT_EQ(2, chain.fontCount()) << "fonts-dejavu-core and fonts-wqy-microhei are needed";
    struct Case {
        const char* script;
        char32_t character;
        int font;
    };
    const std::vector<Case> cases = {
        {"Latin", U'A', 0},
        {"Latin with accents", U'é', 0},
        {"German", U'ß', 0},
        {"Cyrillic", U'Ж', 0},
        {"Chinese", U'中', 1},
        {"Japanese kana", U'あ', 1},
        {"Japanese katakana", U'ン', 1},
        {"Korean", U'한', 1},
    };
    for (const Case& c : cases) {
        int font = chain.FontFor(c.character);
        EXPECT_EQ(c.font, font) << c.script;
        // Asks SDL_ttf directly, so a font chosen as a mere fallback without the glyph would fail.
        EXPECT_TRUE(TTF_GlyphIsProvided32(chain.Font(font, 32), c.character)) << c.script;
        EXPECT_GT(chain.GlyphMetrics(font, 32, c.character).advance, 0) << c.script;
    }
}

TEST_F(TextTest, TheCjkFontIsReadOnlyWhenATextNeedsOneOfItsCharacters) {
    FontChain& chain = FontChain::Get();
    ASSERT_EQ(2, chain.fontCount()) << "fonts-dejavu-core and fonts-wqy-microhei are needed";
    TextSettings s;
    s.fontSize = 40;
    s.extent = {600, 200};
    // The Latin and Cyrillic layout has to come before the Chinese one, which makes the chain read
    // font 1.
    TextLayout latin = LayOutText(U"Play \u00e9\u0416", s);
    EXPECT_FALSE(latin.glyphs.empty());
    EXPECT_TRUE(chain.IsRead(0));
    EXPECT_FALSE(chain.IsRead(1)) << "Latin and Cyrillic texts read the CJK font";
    TextLayout chinese = LayOutText(U"\u5f00\u59cb", s);
    EXPECT_FALSE(chinese.glyphs.empty());
    EXPECT_TRUE(chain.IsRead(1));
    EXPECT_EQ(chain.FontFor(U'\u5f00'), 1);
}

TEST_F(TextTest, LinesBreakAtSpacesAndBetweenCjkCharacters) {
    TextSettings s;
    s.fontSize = 40;
    // Tall enough that truncation doesn't hide lines from the count.
    s.extent = {300, 1000};
    for (std::string text :
         {"the quick brown fox jumps over the lazy dog", "中文字符在这里自动换行显示效果很好",
          "日本語のテキストも折り返します"}) {
        TextLayout l = LayOutText(DecodeUtf8(text), s);
        EXPECT_GE(Baselines(l).size(), 3u) << text;
        for (auto& g : l.glyphs) EXPECT_LE(g.x, 300) << text;
        // Half a pixel is the same tolerance the layout gives an unwrapped line.
        EXPECT_LE(l.width, 300.5f) << text;
    }
    // Words stay whole.
    TextLayout l = LayOutText(DecodeUtf8("aaaa bbbb"),
                              {40, TextAnchor::UpperLeft, true, true, 1, {150, 1000}, 1});
    ASSERT_EQ(2u, Baselines(l).size());
    // Spaces produce no glyph, so after four a's index 4 is the first b, not the space.
    EXPECT_EQ(U'b', l.glyphs[4].character);
    // An equal x shows that the second word starts its line at the left edge, as the first does.
    EXPECT_FLOAT_EQ(l.glyphs[0].x, l.glyphs[4].x);
    // Explicit line breaks always break.
    EXPECT_EQ(3u, Baselines(LayOutText(U"a\nb\nc", s)).size());
    // A word wider than the line goes on across two, and that is a cut, which best fit avoids
    // by shrinking the word whole.
    TextSettings narrow{60, TextAnchor::MiddleCenter, true, true, 1, {300, 200}, 1};
    std::u32string word = U"Herausforderungen";
    EXPECT_EQ(2u, Baselines(LayOutText(word, narrow)).size());
    EXPECT_FALSE(LayOutText(word, narrow).fits);
    // The range ends at 60, the size just seen to cut the word, so the search has to go lower to
    // pass.
    narrow.fontSize = BestFitSize(word, narrow, 10, 60);
    EXPECT_TRUE(LayOutText(word, narrow).fits);
    EXPECT_EQ(1u, Baselines(LayOutText(word, narrow)).size());
}

TEST_F(TextTest, AlignmentTruncationAndBestFit) {
    TextSettings s;
    s.fontSize = 40;
    s.extent = {600, 100};
    s.alignment = TextAnchor::MiddleRight;
    TextLayout right = LayOutText(U"abc", s);
    ASSERT_EQ(3u, right.glyphs.size());
    // Three letters at size 40 take less than 100 units, so right alignment in 600 puts the first
    // one past 500.
    EXPECT_GT(right.glyphs[0].x, 500);
    EXPECT_NEAR(50, right.glyphs[0].baseline, 25);
    // Lines below the rectangle are cut unless it overflows.
    s.alignment = TextAnchor::UpperLeft;
    std::u32string many = U"1\n2\n3\n4\n5\n6";
    // Two lines of size 40 fit in a height of 100 and a third does not.
    EXPECT_EQ(2u, Baselines(LayOutText(many, s)).size());
    EXPECT_FALSE(LayOutText(many, s).fits);
    s.truncate = false;
    EXPECT_EQ(6u, Baselines(LayOutText(many, s)).size());
    // Best fit: the largest size that fits, between the bounds.
    std::u32string title = U"Welcome back! 欢迎回来";
    // Truncation is still off in s here; BestFitSize turns it on in its own copy, and the checks
    // below turn it on to measure the same way.
    int fitted = BestFitSize(title, s, 10, 80);
    EXPECT_LT(fitted, 80);
    EXPECT_GE(fitted, 20);
    s.fontSize = fitted;
    s.truncate = true;
    EXPECT_TRUE(LayOutText(title, s).fits);
    // One size larger must fail, which proves the result is the largest and not just one that
    // fits. This holds because the result is below the upper bound of 80.
    s.fontSize = fitted + 1;
    EXPECT_FALSE(LayOutText(title, s).fits);
}

TEST_F(TextTest, UpperCaseAndBrokenUtf8) {
    // The first 21 characters end with STRASSE, and the second call supplies the last two. The
    // Greek word ends in a final sigma, which must become the ordinary capital.
    EXPECT_EQ(U"ÉTÉ ЖУК ΣΟΦΟΣ STRASSE Ÿ",
              ToUpper(U"été жук σοφος strasse ÿ").substr(0, 21) + ToUpper(U" ÿ"));
    // The literal is split because B is a hex digit and would be read into the escape. A cut-off
    // sequence gives one replacement character, and the B after it survives.
    EXPECT_EQ(U"A\uFFFDB\uFFFD", DecodeUtf8("A\xC3"
                                            "B\xE4\xB8"));
    EXPECT_EQ(U"中", DecodeUtf8("\xE4\xB8\xAD"));
    EXPECT_EQ(U"\uFFFD", DecodeUtf8("\xC0\xAF"));  // overlong
}

TEST_F(TextTest, TextComponentMeasuresAndFollowsItsSettings) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeWidget<Text>(canvas, "Label", {0, 0}, {250, 60});
    text->fontSize = 40;
    text->text = "Shop";
    float shortWidth = text->preferredWidth();
    // Fields are assigned directly with no refresh call, so each measurement has to notice the
    // change itself.
    text->text = "Shop 商店 Магазин";
    EXPECT_GT(text->preferredWidth(), shortWidth * 2);
    text->horizontalOverflow = Text::HorizontalOverflow::Wrap;
    // More than the widget's own height of 60, so the preferred height isn't limited by the
    // rectangle.
    EXPECT_GT(text->preferredHeight(), 60);  // wraps at 250
    text->bestFit = true;
    text->minSize = 10;
    text->maxSize = 40;
    // At 40 the wrapped text was taller than 60, so best fit has to go below its maximum.
    EXPECT_LT(text->resolvedFontSize(), 40);
    EXPECT_TRUE(text->layout().fits);
    text->upperCase = true;
    text->text = "ok";
    EXPECT_EQ(U'O', text->layout().glyphs.at(0).character);
}

}  // namespace
}  // namespace bm
