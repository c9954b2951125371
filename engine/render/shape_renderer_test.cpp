// Drawn shapes: what lands on screen is the outline and fill asked for, in the object's place,
// and a colour changed at run time shows on the next frame.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/shape_renderer.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

class ShapeRendererTest : public EngineFixture {
protected:
    // 25 pixels a world unit, the origin at pixel (135, 240).
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Set(270, 480, 420);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->backgroundColor = Color::White();
        ASSERT_NE(EnableRendering(), nullptr);
    }
    ShapeRenderer* Make(ShapeKind kind, Vec2 at = {}) {
        GameObject* o = GameObject::Create("Shape");
        o->transform().SetPosition({at.x, at.y, 0});
        auto* shape = o->AddComponent<ShapeRenderer>();
        shape->shape = kind;
        shape->fillColor = {1, 0, 0, 1};
        return shape;
    }
    static bool IsRed(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
    static bool IsWhite(Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
    static bool IsDark(Color c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; }
};

TEST_F(ShapeRendererTest, ARectangleFillsItsSizeWithAnOutlineOnItsEdge) {
    ShapeRenderer* box = Make(ShapeKind::Rectangle, {1, 0});
    box->size = {2, 2};
    box->outlineWidth = 0.2f;
    auto frame = Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(IsRed(frame->Pixel(160, 240)));   // its centre, one unit right
    EXPECT_TRUE(IsDark(frame->Pixel(185, 240)));  // the right edge
    EXPECT_TRUE(IsDark(frame->Pixel(160, 215)));  // the top edge
    EXPECT_TRUE(IsWhite(frame->Pixel(192, 240)));
    EXPECT_TRUE(IsWhite(frame->Pixel(128, 240)));
}

TEST_F(ShapeRendererTest, EllipsesAndRoundedCornersLeaveTheBoxCornersEmpty) {
    ShapeRenderer* disc = Make(ShapeKind::Ellipse, {-2, 0});
    disc->size = {2, 2};
    ShapeRenderer* card = Make(ShapeKind::Rectangle, {2, 0});
    card->size = {2, 2};
    card->cornerRadius = 0.6f;
    auto frame = Capture();
    ASSERT_TRUE(frame);
    // Centres and edge middles are filled; the corners of the bounding boxes are not.
    for (int x : {85, 185}) {
        EXPECT_TRUE(IsRed(frame->Pixel(x, 240))) << x;
        EXPECT_TRUE(IsRed(frame->Pixel(x, 217))) << x;
        EXPECT_TRUE(IsWhite(frame->Pixel(x - 23, 217))) << x;
        EXPECT_TRUE(IsWhite(frame->Pixel(x + 23, 263))) << x;
    }
    std::vector<Vec2> outline = card->Outline();
    ASSERT_GT(outline.size(), 4u);
    for (Vec2 p : outline) {
        EXPECT_LE(std::abs(p.x), 1.0001f);
        EXPECT_LE(std::abs(p.y), 1.0001f);
    }
}

TEST_F(ShapeRendererTest, APolygonFollowsItsObjectAndTakesANewColourAtOnce) {
    ShapeRenderer* tri = Make(ShapeKind::Polygon);
    tri->points = {{-1, -1}, {1, -1}, {0, 1}};
    tri->transform().SetLocalScale({2, 2, 1});
    auto frame = Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(IsRed(frame->Pixel(135, 260)));    // inside, below the middle
    EXPECT_TRUE(IsWhite(frame->Pixel(100, 200)));  // beside the apex
    EXPECT_TRUE(IsRed(frame->Pixel(100, 285)));    // near a lower corner, scaled out

    tri->fillColor = {0.5f, 0.5f, 0.5f, 1};
    frame = Capture();
    ASSERT_TRUE(frame);
    Color c = frame->Pixel(135, 260);
    EXPECT_NEAR(c.r, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.5f, 0.02f);

    // Fewer than three points draw nothing rather than a broken fan.
    tri->points.resize(2);
    frame = Capture();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(IsWhite(frame->Pixel(135, 260)));
}

}  // namespace
}  // namespace bm
