#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/letterbox.h"
#include "engine/render/render_target.h"

namespace bm {
namespace {

constexpr int kGameW = 1080, kGameH = 1920;

// Window shapes: narrower than 9:16 (bars above and below), 9:16, wider (bars left and right).
struct Shape {
    const char* name;
    int w, h;
    Letterbox box;
};
const Shape kShapes[] = {
    {"narrow", 360, 960, {0, 160, 360, 640}},
    {"portrait", 540, 960, {0, 0, 540, 960}},
    {"wide", 1280, 720, {437, 0, 405, 720}},
};

TEST(LetterboxTest, TheFrameIsFittedCentredWithBarsOnTheSpareSides) {
    for (const Shape& s : kShapes) {
        Letterbox box = Letterbox::Fit(s.w, s.h, kGameW, kGameH);
        EXPECT_EQ(box.x, s.box.x) << s.name;
        EXPECT_EQ(box.y, s.box.y) << s.name;
        EXPECT_EQ(box.width, s.box.width) << s.name;
        EXPECT_EQ(box.height, s.box.height) << s.name;
    }
    Letterbox none = Letterbox::Fit(0, 0, kGameW, kGameH);
    EXPECT_EQ(none.width, 0);
}

TEST(LetterboxTest, OutputPointsMapThroughTheFrameAndBarsClampToItsEdge) {
    for (const Shape& s : kShapes) {
        Letterbox box = Letterbox::Fit(s.w, s.h, kGameW, kGameH);
        auto at = [&](float fx, float fy) {  // a point of the frame, as fractions of it
            return Vec2{static_cast<float>(box.x) + fx * static_cast<float>(box.width),
                        static_cast<float>(box.y) + fy * static_cast<float>(box.height)};
        };
        Vec2 g;
        EXPECT_TRUE(box.ToGame(at(0.5f, 0.5f), kGameW, kGameH, g)) << s.name;
        EXPECT_NEAR(g.x, 540, 1) << s.name;
        EXPECT_NEAR(g.y, 960, 1) << s.name;
        EXPECT_TRUE(box.ToGame(at(0.25f, 0.9f), kGameW, kGameH, g)) << s.name;
        EXPECT_NEAR(g.x, 270, 1) << s.name;
        EXPECT_NEAR(g.y, 1728, 1) << s.name;
        // The window's corners lie on a bar in the narrow and wide shapes, on the frame's
        // corners in the 9:16 one; either way they give the frame's corners, never beyond.
        bool barred = box.x > 0 || box.y > 0;
        EXPECT_EQ(box.ToGame({0, 0}, kGameW, kGameH, g), !barred) << s.name;
        EXPECT_FLOAT_EQ(g.x, 0) << s.name;
        EXPECT_FLOAT_EQ(g.y, 0) << s.name;
        EXPECT_EQ(box.ToGame({static_cast<float>(s.w), static_cast<float>(s.h)}, kGameW, kGameH, g),
                  !barred)
            << s.name;
        EXPECT_FLOAT_EQ(g.x, kGameW) << s.name;
        EXPECT_FLOAT_EQ(g.y, kGameH) << s.name;
    }
}

// A real window of the offscreen video driver, resized to each shape: the window's own mapping
// must go through the letterbox its picture uses, also while the frame texture is the
// renderer's target.
TEST(LetterboxTest, AResizedWindowMapsItsPointsThroughThePicturesLetterbox) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        auto target = RenderTarget::CreateWindow("letterbox", kGameW, kGameH, 540, 960);
        ASSERT_NE(target, nullptr);
        for (const Shape& s : kShapes) {
            SDL_SetWindowSize(target->window(), s.w, s.h);
            int w = 0, h = 0;
            SDL_GetWindowSize(target->window(), &w, &h);
            ASSERT_EQ(w, s.w) << s.name;
            target->Present();
            float gx = 0, gy = 0;
            // The frame's centre and a point a quarter across and near its foot.
            float cx = static_cast<float>(s.box.x) + static_cast<float>(s.box.width) / 2;
            float cy = static_cast<float>(s.box.y) + static_cast<float>(s.box.height) / 2;
            EXPECT_TRUE(target->WindowToGame(cx, cy, gx, gy)) << s.name;
            EXPECT_NEAR(gx, 540, 2) << s.name;
            EXPECT_NEAR(gy, 960, 2) << s.name;
            EXPECT_TRUE(target->WindowToGame(
                static_cast<float>(s.box.x) + 0.25f * static_cast<float>(s.box.width),
                static_cast<float>(s.box.y) + 0.9f * static_cast<float>(s.box.height), gx, gy))
                << s.name;
            EXPECT_NEAR(gx, 270, 2) << s.name;
            EXPECT_NEAR(gy, 1728, 2) << s.name;
            bool barred = s.box.x > 0 || s.box.y > 0;
            EXPECT_EQ(target->WindowToGame(1, 1, gx, gy), !barred) << s.name;
            EXPECT_GE(gx, 0) << s.name;
            EXPECT_GE(gy, 0) << s.name;
            EXPECT_LE(gx, 3) << s.name;
            EXPECT_LE(gy, 3) << s.name;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace bm
