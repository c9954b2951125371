// The language dialog shown headless: its pop-in on real time, its buttons, and its title drawn
// in every script with no glyph missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_chain.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/dialogs/dialog_util.h"
#include "framework/localization/lang_dialog.h"
#include "framework/reg.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// A glyph's cell in the capture: its advance across, the line's ascent and descent down.
struct Cell {
    // The right and bottom bounds are exclusive, so a cell from 10 to 14 is 4 pixels wide.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Which pixels of a cell carry the text's ink (darker than the panel behind).
using Mask = std::vector<std::vector<bool>>;

// Adds a main camera and the tools for inspecting a drawn title: GlyphCells finds where each glyph
// should be, InkOf reads the pixels there, and Difference compares two shapes. CheckTitleGlyphs
// combines them, using the shape from MissingGlyphBox as the one to reject.
class LangDialogTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The dialog's canvas is expected to use Camera::main(), so the camera is set up before
        // any dialog is shown.
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<Camera>();
    }

    LangDialog* ShowDialog() {
        // The cast gives null if the dialog shown is not a LangDialog.
        auto* dialog = dynamic_cast<LangDialog*>(DialogUtil::ShowDialog("LangDialog"));
        // Past the pop-in, in few frames: each one is drawn once rendering is on.
        StepSeconds(0.6f, 0.1f);
        return dialog;
    }
    Text* TitleOf(Dialog* dialog) {
        GameObject* title = dialog->gameObject()->FindChild("Panel/Title");
        return title ? title->GetComponent<Text>() : nullptr;
    }
    // A tap at the centre of a UI object, in reference pixels.
    void Tap(GameObject* object) {
        Canvas* canvas = Canvas::RootOf(object);
        Vec2 screen = canvas->WorldToScreen(object->transform().position());
        // Scales to the 1080 by 1920 reference and flips y, which runs upwards on the screen and
        // downwards for touches. On a 540 by 960 screen, the point (270, 240) becomes (540, 1440).
        Vec2 reference{screen.x * 1080.f / Screen::width(),
                       (Screen::height() - screen.y) * 1920.f / Screen::height()};
        TouchDown(reference.x, reference.y);
        // Press and release get a frame each, so the UI sees both.
        Step();
        TouchUp(reference.x, reference.y);
        Step();
    }

    // Rebuilds each glyph's cell from the text's layout, in layout order, so that cell i belongs
    // to glyph i.
    static std::vector<Cell> GlyphCells(const Text& text) {
        const TextLayout& l = text.layout();
        Canvas* canvas = Canvas::RootOf(text.gameObject());
        // Font metrics are in pixels and the rectangle is in canvas units; dividing by the scale
        // factor brings them together.
        float ps = canvas->scaleFactor();
        Rect r = text.rectTransform()->rect();
        float top = r.y + r.height;
        FontChain& chain = FontChain::Get();
        float ascent = static_cast<float>(chain.Ascent(0, l.pixelSize)) / ps;
        // What the line skip leaves below the ascent: a skip of 30 with an ascent of 24 gives 6.
        // Font 0 supplies the line's height for every glyph, while the advance comes from the
        // glyph's own font.
        float descent = static_cast<float>(chain.LineSkip(l.pixelSize)) / ps - ascent;
        UiAffine toPixel = canvas->WorldToPixel();
        std::vector<Cell> cells;
        for (const LaidGlyph& g : l.glyphs) {
            float advance =
                static_cast<float>(chain.GlyphMetrics(g.font, l.pixelSize, g.character).advance) /
                ps;
            // Baselines are measured down from the top of the rectangle and y points up, so a is
            // the cell's top left corner and b its bottom right.
            Vec3 a = text.transform().TransformPoint({r.x + g.x, top - g.baseline + ascent, 0});
            Vec3 b = text.transform().TransformPoint(
                {r.x + g.x + advance, top - g.baseline - descent, 0});
            Vec2 pa = toPixel.Apply(a.xy()), pb = toPixel.Apply(b.xy());
            // Min and max keep the bounds ordered even if the pixel mapping flips an axis.
            // Rounding outwards keeps partly covered edge pixels in the cell.
            cells.push_back({static_cast<int>(std::floor(std::min(pa.x, pb.x))),
                             static_cast<int>(std::floor(std::min(pa.y, pb.y))),
                             static_cast<int>(std::ceil(std::max(pa.x, pb.x))),
                             static_cast<int>(std::ceil(std::max(pa.y, pb.y)))});
        }
        return cells;
    }

    static Mask InkOf(const Image& shot, const Cell& cell) {
        // A cell with a negative extent is treated as empty, since the cast to size_t would turn
        // it into a huge size.
        Mask mask(static_cast<size_t>(std::max(0, cell.height())),
                  std::vector<bool>(static_cast<size_t>(std::max(0, cell.width()))));
        for (int y = cell.y0; y < cell.y1; ++y)
            for (int x = cell.x0; x < cell.x1; ++x) {
                // Pixels beyond the capture stay without ink, so a glyph drawn off the screen is
                // reported as empty.
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                Color c = shot.Pixel(x, y);
                // Weighted brightness, with ink below 0.6. The panel's colour (1, 0.973, 0.925)
                // comes to about 0.976, well clear of the limit.
                float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
                mask[static_cast<size_t>(y - cell.y0)][static_cast<size_t>(x - cell.x0)] =
                    luminance < 0.6f;
            }
        return mask;
    }
    static int Count(const Mask& m) {
        int n = 0;
        for (auto& row : m) n += static_cast<int>(std::count(row.begin(), row.end(), true));
        return n;
    }
    // Share of ink the two masks do not have in common, aligned at their top left corners give
    // or take two pixels (glyphs land on whole pixels, so the same shape may sit one off).
    static float Difference(const Mask& a, const Mask& b) {
        int rows = static_cast<int>(std::max(a.size(), b.size()));
        int cols =
            static_cast<int>(std::max(a.empty() ? 0 : a[0].size(), b.empty() ? 0 : b[0].size()));
        // Reads outside a mask count as no ink, which lets masks of different sizes and shifted
        // positions be compared without further checks.
        auto at = [](const Mask& m, int y, int x) {
            return y >= 0 && x >= 0 && y < static_cast<int>(m.size()) &&
                   x < static_cast<int>(m[static_cast<size_t>(y)].size()) &&
                   m[static_cast<size_t>(y)][static_cast<size_t>(x)];
        };
        // 1 means nothing in common. It is also the result when neither mask has ink, because the
        // division is then skipped.
        float best = 1;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int either = 0, differ = 0;
                // The margin of two pixels keeps the shifted mask's edges in the count; without
                // it, ink moved past the border would go unnoticed.
                for (int y = -2; y < rows + 2; ++y)
                    for (int x = -2; x < cols + 2; ++x) {
                        bool p = at(a, y, x), q = at(b, y + dy, x + dx);
                        // The result is the differing pixels over those inked in either mask: 30
                        // out of 100 gives 0.3. The lowest share among the 25 offsets wins.
                        either += p || q;
                        differ += p != q;
                    }
                if (either)
                    best = std::min(best, static_cast<float>(differ) / static_cast<float>(either));
            }
        return best;
    }

    // The ink of the box the font chain draws for a character no font has, at the title's size.
    Mask MissingGlyphBox(Dialog* dialog) {
        // Borrows the title itself, so the box has the same font size and colour as the glyphs it
        // is compared with.
        Text* title = TitleOf(dialog);
        std::string saved = title->text;
        title->text = "\xEE\x80\x80";  // U+E000, a private-use character
        // A step is needed after each change of text, so that the layout and the picture show the
        // new one.
        Step();
        auto shot = Capture();
        auto cells = GlyphCells(*title);
        title->text = saved;
        Step();
        // An empty mask signals failure. Callers must check for ink, because any glyph differs
        // fully from an empty box and would pass.
        if (!shot || cells.size() != 1) return {};
        return InkOf(*shot, cells[0]);
    }

    // Every glyph of the title has ink and is not the missing-glyph box; the reason otherwise.
    std::string CheckTitleGlyphs(Dialog* dialog, const Mask& box) {
        Text* title = TitleOf(dialog);
        auto shot = Capture();
        if (!shot) return "no capture";
        std::u32string chars = DecodeUtf8(title->text);
        // Spaces have no ink and are not expected among the laid-out glyphs, so they are dropped
        // before the counts are compared.
        std::erase(chars, U' ');
        auto cells = GlyphCells(*title);
        if (cells.size() != chars.size() || !title->layout().fits)
            return "the title is cut: " + std::to_string(cells.size()) + " of " +
                   std::to_string(chars.size()) + " glyphs laid out";
        for (size_t i = 0; i < cells.size(); ++i) {
            Mask ink = InkOf(*shot, cells[i]);
            int area = cells[i].width() * cells[i].height();
            // Less than 2 percent ink counts as empty: a cell of 40 by 50 pixels needs at least
            // 40. This test must come before the comparison with the box, which an empty cell
            // would pass by differing completely.
            if (Count(ink) * 50 < area)
                return "glyph " + std::to_string(i) + " has no ink (" + std::to_string(Count(ink)) +
                       " of " + std::to_string(area) + " pixels)";
            // Below 0.3 the two shapes share most of their ink, so the glyph is taken for the box.
            if (Difference(ink, box) < 0.3f)
                return "glyph " + std::to_string(i) + " is the missing-glyph box";
        }
        return "";
    }
};

// Goes from choosing the language to the pixels on screen, for Latin, Cyrillic, Chinese, Japanese
// and Korean titles.
TEST_F(LangDialogTest, TitleIsDrawnInEveryScriptWithNoMissingGlyph) {
    ASSERT_TRUE(EnableRendering());
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Language"}, {"ru", "Язык"}, {"zh", "语言"}, {"jp", "言語"}, {"kr", "언어"}};
    for (auto [lang, title] : cases) {
        LanguageManager::Instance().SelectLang(lang);
        // A weak reference, because the dialog is closed at the end of each round.
        Weak<Dialog> dialog = ShowDialog();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(TitleOf(dialog.Get())->text, title);
        auto* canvas = dialog->gameObject()->GetComponent<Canvas>();
        EXPECT_EQ(canvas->worldCamera(), Camera::main());
        EXPECT_EQ(canvas->sortingLayerName, "UI");
        Mask box = MissingGlyphBox(dialog.Get());
        // Without ink in the box, the comparison below would accept every glyph.
        ASSERT_GT(Count(box), 0) << "the missing-glyph box shows no ink";
        EXPECT_EQ(CheckTitleGlyphs(dialog.Get(), box), "") << lang;
        // The picture is kept for viewing by eye; a failed capture here does not fail the test.
        if (auto shot = Capture())
            shot->SavePng(TempDir() / (std::string("lang_") + lang + ".png"));
        dialog->Close();
        Step();
    }
}

// Tests the checker itself: a passing title means something only if CheckTitleGlyphs also reports
// bad ones.
TEST_F(LangDialogTest, GlyphCheckCatchesBoxesAndEmptyCells) {
    ASSERT_TRUE(EnableRendering());
    Weak<Dialog> dialog = ShowDialog();
    Mask box = MissingGlyphBox(dialog.Get());
    Text* title = TitleOf(dialog.Get());
    // A character no font has, between two that are drawn.
    title->text = "L\xEE\x80\x81g";
    Step();
    // U+E001 stands at index 1, while the reference box was taken from U+E000, so this also shows
    // that both characters draw the same box.
    EXPECT_EQ(CheckTitleGlyphs(dialog.Get(), box), "glyph 1 is the missing-glyph box");
    // A glyph drawn in the panel's own colour leaves its cell empty.
    title->text = "Language";
    title->color = Color{1, 0.973f, 0.925f, 1};
    Step();
    // Only part of the message is compared, since the pixel counts in it depend on the drawing.
    EXPECT_NE(CheckTitleGlyphs(dialog.Get(), box).find("has no ink"), std::string::npos);
}

// With the time scale at 0, an animation on game time would stay at its start, so any growth shows
// that the pop-in follows real time.
TEST_F(LangDialogTest, PanelPopsInOnRealTimeWhilePlayIsFrozen) {
    Time::SetTimeScale(0);
    auto* dialog = dynamic_cast<LangDialog*>(DialogUtil::ShowDialog("LangDialog"));
    ASSERT_TRUE(dialog);
    Transform& panel = dialog->panelTransform->transform();
    // Read before any step: x and y start from nothing, while z keeps its value of 1.
    EXPECT_EQ(panel.localScale(), (Vec3{0, 0, 1}));
    StepSeconds(0.25f);
    float midway = panel.localScale().x;
    EXPECT_GT(midway, 0.5f);
    // The highest scale is collected frame by frame, because the overshoot is gone by the time the
    // animation ends.
    float peak = midway;
    for (int i = 0; i < 20; ++i) {
        Step();
        peak = std::max(peak, panel.localScale().x);
    }
    // Back-out overshoots before it settles.
    EXPECT_GT(peak, 1.01f);
    EXPECT_EQ(panel.localScale(), (Vec3{1, 1, 1}));
    // Showing the dialog must not unfreeze the game.
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(LangDialogTest, ChoosingALanguageSwitchesRefillsAndCloses) {
    int changes = 0;
    // Holds a pointer to the local count, so the listener's calls can be read from changes.
    struct Counter {
        int* n;
        void Count() { ++*n; }
    } counter{&changes};
    Reg::Get().OnLanguageChanged.AddListener(&counter, &Counter::Count);
    Weak<Dialog> dialog = ShowDialog();
    Text* title = TitleOf(dialog.Get());
    EXPECT_EQ(title->text, "Language");

    Tap(dialog->gameObject()->FindChild("Panel/fr"));
    EXPECT_EQ(LanguageManager::Instance().currentLang(), "fr");
    // The choice is also stored in the preferences, not just held by the manager.
    EXPECT_EQ(PlayerPrefs::GetString("language_option"), "fr");
    EXPECT_EQ(changes, 1);
    // The weak reference turns null once the dialog is destroyed, which happens within the two
    // steps of Tap.
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(Dialog::HasDialogShowing());

    // The active language's button only closes the dialog.
    dialog = ShowDialog();
    // A dialog opened after the switch gets its title in French.
    EXPECT_EQ(TitleOf(dialog.Get())->text, "Langue");
    Tap(dialog->gameObject()->FindChild("Panel/fr"));
    EXPECT_FALSE(dialog);
    // Still one: choosing the active language again raises no second event.
    EXPECT_EQ(changes, 1);
}

// Each round leaves its language active for the next, so the buttons' names are also checked while
// other languages are in use.
TEST_F(LangDialogTest, EveryButtonSelectsItsOwnLanguage) {
    for (const auto& l : LanguageManager::kLanguages) {
        Weak<Dialog> dialog = ShowDialog();
        // Buttons are found by language code, so each child of Panel must be named after the code
        // it selects.
        GameObject* button = dialog->gameObject()->FindChild(std::string("Panel/") + l.code);
        ASSERT_TRUE(button) << l.code;
        EXPECT_EQ(button->FindChild("Name")->GetComponent<Text>()->text, l.displayName);
        Tap(button);
        EXPECT_EQ(LanguageManager::Instance().currentLang(), l.code);
        EXPECT_FALSE(dialog) << l.code;
    }
}

TEST_F(LangDialogTest, BackClosesTheDialog) {
    Weak<Dialog> dialog = ShowDialog();
    // True reports that a dialog was there to close; the destruction shows after the next step.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    Step();
    EXPECT_FALSE(dialog);
    // Leaving without a choice keeps the language as it was.
    EXPECT_EQ(LanguageManager::Instance().currentLang(), "en");
}

}  // namespace
}  // namespace bm
