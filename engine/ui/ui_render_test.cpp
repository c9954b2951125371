/*
 * Draws small canvas trees and checks the colours of single pixels read back from the frame. A
 * test builds its objects, calls Redraw to run a step and drop the old capture, then asks At for
 * colours; the first At captures the frame and later ones reuse it. A changed widget therefore
 * shows up in At only after another Redraw. The points are in canvas units, chosen where a wrong
 * result would have another colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;
using testing::MakeWidget;

// Drawn on a 540 x 960 screen: half a pixel per canvas unit, centre at (270, 480).
class UiRenderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // At has the centre pixel and the scale written in, so the screen must have this size. A
        // failed assertion in SetUp keeps the test body from running.
        Screen::Set(540, 960, 420);
        ASSERT_NE(nullptr, EnableRendering());
    }
    // The colour drawn at a canvas point (units from the centre, y up).
    Color At(Vec2 p) {
        if (!frame_) frame_ = Capture();
        // Pixel rows count downwards, so y is subtracted: (100, 100) reads pixel (320, 430).
        return frame_->Pixel(static_cast<int>(270 + p.x / 2), static_cast<int>(480 - p.y / 2));
    }
    void Redraw() {
        Step();
        frame_.reset();
    }
    // Allows about 7 steps of 255 per channel; alpha isn't compared.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f &&
               std::abs(a.b - b.b) < 0.03f;
    }
    std::optional<Image> frame_;
};

const Color kBlack = Color::Black();
const Color kWhite = Color::White();

TEST_F(UiRenderTest, FilledImagesShowTheirFillAmount) {
    GameObject* canvas = MakeCanvas();
    // No sprite is set, so the fill shows as a plain white shape on black.
    auto* image = MakeWidget<UiImage>(canvas, "Fill", {0, 0}, {400, 400});
    image->type = UiImage::Type::Filled;
    struct Case {
        const char* name;
        UiImage::FillMethod method;
        int origin;
        float amount;
        std::vector<Vec2> lit, dark;
    };
    // The sweep is clockwise by default: from the bottom it passes left, top and right, so three
    // quarters leave the lower right dark. The vertical quarter covers y from 100 to 200, lighting
    // 180 but not 50.
    const std::vector<Case> cases = {
        {"radial quarter from the top, clockwise",
         UiImage::FillMethod::Radial360,
         2,
         0.25f,
         {{100, 100}},
         {{-100, 100}, {100, -100}, {-100, -100}}},
        {"radial three quarters from the bottom",
         UiImage::FillMethod::Radial360,
         0,
         0.75f,
         {{-100, -100}, {-100, 100}, {100, 100}},
         {{100, -100}}},
        {"horizontal half from the left",
         UiImage::FillMethod::Horizontal,
         0,
         0.5f,
         {{-100, 0}},
         {{100, 0}}},
        {"vertical quarter from the top",
         UiImage::FillMethod::Vertical,
         1,
         0.25f,
         {{0, 180}},
         {{0, 50}, {0, -150}}},
        {"nothing", UiImage::FillMethod::Radial360, 0, 0, {}, {{100, 100}, {-100, -100}}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        Redraw();
        for (Vec2 p : c.lit)
            EXPECT_TRUE(Near(kWhite, At(p))) << c.name << " at " << p.x << "," << p.y;
        for (Vec2 p : c.dark)
            EXPECT_TRUE(Near(kBlack, At(p))) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST_F(UiRenderTest, SlicedKeepsItsBorderAndPreserveAspectKeepsTheShape) {
    GameObject* canvas = MakeCanvas();
    auto* panel = MakeWidget<UiImage>(canvas, "Panel", {0, 0}, {600, 300});
    panel->sprite = "Images/panel";
    panel->type = UiImage::Type::Sliced;
    panel->border = {24, 24, 24, 24};
    Redraw();
    Color border{120 / 255.f, 86 / 255.f, 52 / 255.f};
    Color fill{250 / 255.f, 246 / 255.f, 236 / 255.f};
    // The panel's top edge is at y = 150. 147 lies 3 units in, on the frame; 130 lies 20 in, still
    // within the 24-unit slice but past the frame's line.
    EXPECT_TRUE(Near(border, At({0, 147})));  // the edge stays thin however wide
    EXPECT_TRUE(Near(fill, At({0, 130})));
    EXPECT_TRUE(Near(fill, At({-280, 0})));
    EXPECT_TRUE(Near(border, At({-297, 0})));
    panel->type = UiImage::Type::Simple;
    panel->sprite = "Images/coin";
    panel->preserveAspect = true;
    Redraw();
    // The 64 x 64 coin is fitted to 300 x 300 in the middle of the 600 x 300 box, so it ends at x
    // = -150.
    EXPECT_TRUE(Near(kBlack, At({-250, 0})));  // a round coin in a wide box
    EXPECT_FALSE(Near(kBlack, At({0, 0})));
    EXPECT_EQ(Vec2(64, 64), panel->PreferredSize());
    // Only now does the rectangle itself change; preserveAspect narrows just what is drawn.
    panel->SetNativeSize();
    EXPECT_EQ(Vec2(64, 64), RectTransform::Of(panel->gameObject())->size());
}

TEST_F(UiRenderTest, MasksClipAndGroupsFade) {
    GameObject* canvas = MakeCanvas();
    GameObject* viewport = MakeRect(canvas, "Viewport", {0, 0}, {200, 200});
    viewport->AddComponent<RectMask2D>();
    MakeWidget<UiImage>(viewport, "Big", {0, 0}, {800, 800});
    Redraw();
    EXPECT_TRUE(Near(kWhite, At({0, 0})));
    // The image reaches x = 400 but the viewport ends at 100, so only the mask keeps 150 dark.
    EXPECT_TRUE(Near(kBlack, At({150, 0})));
    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    Redraw();
    EXPECT_TRUE(Near(kWhite, At({150, 0})));
    auto* group = viewport->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    Redraw();
    // The image inherits the group's alpha: white at 0.5 over black reads as 0.5.
    EXPECT_NEAR(0.5f, At({0, 0}).r, 0.02f);
    group->alpha = 0;
    Redraw();
    EXPECT_TRUE(Near(kBlack, At({0, 0})));
}

TEST_F(UiRenderTest, CanvasesDrawOverTheWorldInSortingOrder) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = {0, 1, 0, 1};
    Redraw();
    EXPECT_TRUE(Near({0, 1, 0}, At({0, 0})));
    // Red covers x from -150 to 150 and blue from -50 to 250, so (0, 0) lies in both and tells
    // which is on top, while -100 and 200 lie in one each.
    GameObject* low = MakeCanvas("Low", 5);
    MakeWidget<UiImage>(low, "Red", {0, 0}, {300, 300})->color = {1, 0, 0, 1};
    GameObject* high = MakeCanvas("High", 7);
    MakeWidget<UiImage>(high, "Blue", {100, 0}, {300, 300})->color = {0, 0, 1, 1};
    Redraw();
    EXPECT_TRUE(Near({1, 0, 0}, At({-100, 0})));
    EXPECT_TRUE(Near({0, 0, 1}, At({0, 0})));
    // Camera-bound canvases go under the overlays whatever their order.
    high->GetComponent<Canvas>()->SetWorldCamera(Camera::main());
    Redraw();
    EXPECT_TRUE(Near({1, 0, 0}, At({0, 0})));
    // Blue still shows beside red, so its canvas moved underneath and did not vanish.
    EXPECT_TRUE(Near({0, 0, 1}, At({200, 0})));
}

TEST_F(UiRenderTest, RawImageShowsAnyTextureAndItsChanges) {
    GameObject* canvas = MakeCanvas();
    auto* raw = MakeWidget<RawImage>(canvas, "Shot", {0, 0}, {400, 400});
    raw->texture = Texture::Create(4, 4, {1, 0, 0, 1});
    Redraw();
    EXPECT_TRUE(Near({1, 0, 0}, At({0, 0})));
    // The same texture object is repainted in place, so the next frame must pick up its new pixels
    // without a new assignment.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) raw->texture->SetPixel(x, y, {0, 0, 1, 1});
    Redraw();
    EXPECT_TRUE(Near({0, 0, 1}, At({0, 0})));
    // A set texture wins over the path, so it has to go before the coin can show.
    raw->texture.reset();
    raw->texturePath = "Images/coin";
    Redraw();
    EXPECT_FALSE(Near(kBlack, At({0, 0})));
    EXPECT_TRUE(Near(kBlack, At({190, 190})));  // the coin's transparent corner
}

TEST_F(UiRenderTest, TextInEveryScriptPutsInkInItsRectangle) {
    GameObject* canvas = MakeCanvas();
    auto* text = MakeWidget<Text>(canvas, "Title", {0, 0}, {800, 200});
    text->fontSize = 120;
    text->alignment = TextAnchor::MiddleCenter;
    for (const char* s : {"Ab", "Жж", "中文", "かな", "한글"}) {
        text->text = s;
        Redraw();
        // Sampling every 4 units gives 200 x 50 = 10000 points of one captured frame; more than 40
        // bright ones count as ink.
        int lit = 0;
        for (int x = -400; x < 400; x += 4)
            for (int y = -100; y < 100; y += 4) lit += At({float(x), float(y)}).r > 0.5f;
        EXPECT_GT(lit, 40) << s;
        // A solid block would pass the ink count but fail in this corner.
        EXPECT_TRUE(Near(kBlack, At({-390, 90}))) << s;
    }
}

// World renderers under a canvas sort in among the canvases by their own order: on their canvas
// from its order up, under it below that, over a later canvas above that one's order, and held
// inside the masks above them.
TEST_F(UiRenderTest, RenderersUnderACanvasSortWithTheCanvasesByOrder) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>()->backgroundColor = kBlack;
    // The orders 50 and 60 leave room to put the square below, between and above the two canvases.
    GameObject* card = MakeCanvas("Card", 50);
    card->GetComponent<Canvas>()->SetWorldCamera(Camera::main());
    MakeWidget<UiImage>(card, "Panel", {0, 0}, {800, 800})->color = kWhite;
    GameObject* cover = MakeCanvas("Cover", 60);
    cover->GetComponent<Canvas>()->SetWorldCamera(Camera::main());
    MakeWidget<UiImage>(cover, "Strip", {0, 300}, {800, 100})->color = {0, 0, 1, 1};
    // A red square of 1 world unit (100 canvas units here) placed in the card, scaled back to
    // its world size as the cards do.
    GameObject* holder = MakeRect(card, "Holder", {0, 0}, {200, 200});
    GameObject* sprite = GameObject::Create("Sprite");
    sprite->transform().SetParent(&holder->transform(), false);
    sprite->transform().SetLocalScale({100, 100, 1});
    auto* renderer = sprite->AddComponent<SpriteRenderer>();
    renderer->color = {1, 0, 0, 1};
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        int order;
        Vec2 at;  // where the square goes, from the card's centre
        Color seen;
    };
    // An equal order (50) still draws on the card, and 49 hides the square under the white panel.
    // The last two cases move it to y = 300, onto the blue strip: under it at 59, over it at 61.
    for (Case c : {Case{50, {0, 0}, red}, Case{53, {0, 0}, red}, Case{49, {0, 0}, kWhite},
                   Case{59, {0, 300}, blue}, Case{61, {0, 300}, red}}) {
        SCOPED_TRACE(c.order);
        renderer->sortingOrder = c.order;
        holder->GetComponent<RectTransform>()->SetAnchoredPosition(c.at);
        Redraw();
        EXPECT_TRUE(Near(At(c.at), c.seen));
    }
    // A mask above it holds it to the mask's rectangle.
    renderer->sortingOrder = 55;
    // The window spans x from 280 to 320 and the square, centred in it, 250 to 350. At 265 the
    // mask cuts the square off and the white panel shows.
    GameObject* window = MakeRect(card, "Window", {300, 0}, {40, 400});
    window->AddComponent<RectMask2D>();
    holder->transform().SetParent(&window->transform(), false);
    holder->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    Redraw();
    EXPECT_TRUE(Near(At({300, 0}), red));
    EXPECT_TRUE(Near(At({265, 0}), kWhite));  // on the square, outside the mask
}

}  // namespace
}  // namespace bm
