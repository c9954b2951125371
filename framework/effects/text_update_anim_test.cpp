// The typed-out tip text: one character per step on real time, at most one a frame, then the
// whole text and the callback.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/template/template.h"
#include "engine/ui/text.h"
#include "framework/effects/text_update_anim.h"
#include "framework/helpers/string_util.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

class TextUpdateAnimTest : public FrameworkFixture {
protected:
    void TearDown() override {
        // The time scale is shared by all tests and the cases here set it to 0, so it must go back
        // to normal.
        Time::SetTimeScale(1);
        FrameworkFixture::TearDown();
    }
    // Leaves myText out of the template, so Start has to find the Text on the same object. The
    // Step lets Start run, so the typer comes back with its text already blanked.
    TextUpdateAnim* Typer(const std::string& text) {
        GameObject* o = Templates::Instantiate(Template{"test",
                                                        {{"name", "Tip"},
                                                         {"components",
                                                          {{{"type", "Canvas"}},
                                                           {{"type", "Text"}, {"text", text}},
                                                           {{"type", "TextUpdateAnim"}}}}}});
        Step();
        return o->GetComponent<TextUpdateAnim>();
    }
    // Counts decoded characters, since the byte size would be larger for Cyrillic and CJK.
    static size_t Letters(const TextUpdateAnim* a) {
        return StringUtil::DecodeUtf8(a->myText->text).size();
    }
};

// At 1/60 s a frame the timer needs six or seven frames to reach 0.1 s, depending on rounding, so
// 20 letters take 2 to about 2.33 s. At 0.25 s a frame each frame passes the interval and types
// just one letter: 20 x 0.25 = 5 s.
TEST_F(TextUpdateAnimTest, TwentyCharactersTypeOutInAboutTwoSecondsOneAFrameAtMost) {
    struct Case {
        const char* what;
        std::string text;
        float frame;
        float least, most;  // seconds until the callback
    };
    const std::string latin = "Draw a line to help!";                    // 20 letters
    const std::string cyrillic = "Нарисуй линию, друг!";                 // 20 letters
    const std::string cjk = "画一条线帮助小人到达终点吧画一条线帮助小";  // 20 letters
    for (const Case& c :
         {Case{"latin", latin, 1 / 60.f, 1.9f, 2.4f},
          Case{"cyrillic", cyrillic, 1 / 60.f, 1.9f, 2.4f}, Case{"cjk", cjk, 1 / 60.f, 1.9f, 2.4f},
          Case{"slow frames", latin, 0.25f, 5.0f, 5.3f}}) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(StringUtil::DecodeUtf8(c.text).size(), 20u);
        Time::SetTimeScale(0);  // real time: a paused game does not hold the tip
        TextUpdateAnim* typer = Typer(c.text);
        EXPECT_EQ(typer->myText->text, "") << "emptied at the start";
        EXPECT_EQ(typer->words, c.text);
        int calls = 0;
        typer->StartEffect([&] { ++calls; });
        float elapsed = 0;
        size_t shown = 0;
        // The 10 s limit ends the loop if no callback comes; the check of calls after it then
        // fails.
        while (calls == 0 && elapsed < 10) {
            Step(1, c.frame);
            elapsed += c.frame;
            size_t now = Letters(typer);
            if (calls == 0) {
                EXPECT_LE(now, shown + 1) << "at " << elapsed << " s";
                EXPECT_EQ(typer->myText->text,
                          StringUtil::EncodeUtf8(StringUtil::DecodeUtf8(c.text).substr(0, now)));
            }
            shown = now;
        }
        EXPECT_EQ(calls, 1);
        EXPECT_GE(elapsed, c.least);
        EXPECT_LE(elapsed, c.most);
        EXPECT_EQ(typer->myText->text, c.text);
        EXPECT_FALSE(typer->isActive);
        EXPECT_EQ(typer->currentPos, 0);
        EXPECT_EQ(typer->timer, 0);
        // Ten more letter intervals, enough to show a typing that went on or a second callback.
        StepSeconds(1);
        EXPECT_EQ(calls, 1) << "called back once";
    }
}

// StartEffect only arms the typing; the first Update finds a count of 0 and goes straight to
// Finish.
TEST_F(TextUpdateAnimTest, AnEmptyTextFinishesAtTheFirstStep) {
    TextUpdateAnim* typer = Typer("");
    int calls = 0;
    typer->StartEffect([&] { ++calls; });
    EXPECT_EQ(calls, 0) << "not inside the call";
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(typer->isActive);

    // Not started, nothing types.
    TextUpdateAnim* idle = Typer("Hello");
    // Long enough for all five letters at 0.1 s each, so a blank text means that the typing was
    // never armed.
    StepSeconds(2);
    EXPECT_EQ(idle->myText->text, "");
}

}  // namespace
}  // namespace bm
