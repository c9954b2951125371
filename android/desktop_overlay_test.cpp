// The stand-in's toast drawn over a page: its box hides what is behind it and holds its text.

#include "android/desktop_overlay.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/image.h"
#include "engine/template/template.h"
#include "engine/testing/engine_fixture.h"

namespace bm::android {
namespace {

class DesktopOverlayTest : public EngineFixture {};

TEST_F(DesktopOverlayTest, AToastHidesThePageAndHoldsItsTextInItsBox) {
    ASSERT_NE(EnableRendering(), nullptr);
    Template page{"GreyPage", nlohmann::json::parse(R"({"name": "GreyPage",
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
        "children": [{"name": "Bg", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                      "components": [{"type": "Image", "color": "#999999"}]}]})")};
    ASSERT_NE(Templates::Instantiate(page), nullptr);
    DesktopOverlay overlay;
    overlay.Toast("Share Brightmoss (desktop: nothing to send)", 5);
    overlay.Update();
    Step();
    auto shot = Capture();
    ASSERT_TRUE(shot);
    float sx = shot->width / 1080.f, sy = shot->height / 1920.f;
    auto at = [&](int x, int y) {
        return shot->Pixel(static_cast<int>(x * sx), static_cast<int>(y * sy));
    };
    // Inside the box, beside its text, nothing of the page shows through.
    Color inside = at(150, 1920 - 250);
    EXPECT_LT(inside.r + inside.g + inside.b, 0.3f);
    // No letter is drawn outside the box, on the rows the toast takes.
    int stray = 0;
    for (int y = 1920 - 440; y < 1920 - 220; ++y)
        for (int x = 0; x < 1080; ++x)
            if ((x < 136 || x > 944) && at(x, y).r > 0.9f) ++stray;
    EXPECT_EQ(stray, 0);
}

}  // namespace
}  // namespace bm::android
