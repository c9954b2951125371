// Gradients of SVG art drawn as the SVG says: bounding-box fractions (the default units), the
// same given as percentages, user-space coordinates, and a gradient taking its units and stops
// from another by href; on a sprite drawn by the renderer as well as rasterized alone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_gradients.h"
#include "engine/testing/engine_fixture.h"

namespace bm {
namespace {

// A 200 x 100 picture: one rect filled with the gradient, red at the left, blue at the right,
// clear beyond the outer stops, as the arcade strip's backdrop is drawn.
std::string Picture(const std::string& gradient, const std::string& more = "") {
    // The rect is filled from "#g", so the gradient under test must have the id g. `more` goes
    // into the same defs, for a second gradient that g can refer to.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 200 100\" "
           "width=\"200\" height=\"100\"><defs>" +
           gradient + more +
           "</defs><rect x=\"0\" y=\"0\" width=\"200\" height=\"100\" fill=\"url(#g)\"/></svg>";
}
// Over a width of 200, opacity rises across the first 20 pixels, is full from 20 to 180 and falls
// across the last 20; the change from red to blue lies between 20 and 180.
const std::string kStops =
    "<stop offset=\"0\" stop-color=\"#FF0000\" stop-opacity=\"0\"/>"
    "<stop offset=\"0.1\" stop-color=\"#FF0000\"/><stop offset=\"0.9\" stop-color=\"#0000FF\"/>"
    "<stop offset=\"1\" stop-color=\"#0000FF\" stop-opacity=\"0\"/>";

// Plain ints, which a failed expectation prints as numbers where bytes would show as characters.
struct Rgba {
    int r, g, b, a;
};

Rgba At(SDL_Surface* surface, int x, int y) {
    // RGBA32 puts the bytes in the order r, g, b, a on any platform, so they can be read by index.
    // The copy is freed here and the caller's surface is left alone; x and y must lie inside it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return out;
}

class SvgGradientsTest : public EngineFixture {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& svg) {
        std::filesystem::path file = TempDir() / "Images" / name;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anyone loads it.
        std::ofstream(file) << svg;
        return file;
    }
};

TEST_F(SvgGradientsTest, EveryFormOfTheStripsGradientRunsFromRedToBlueAcrossTheShape) {
    struct Case {
        const char* name;
        std::string svg;
    };
    // Only the first and last cases are changed by the rewrite, x2="1" becoming "100%". The second
    // has no bare numbers and the third is in user space, so both reach the rasterizer as written.
    // In the last, g has neither units nor stops and takes them from base.
    const Case cases[] = {
        {"bounding-box fractions",
         Picture("<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" + kStops +
                 "</linearGradient>")},
        {"bounding-box percentages",
         Picture("<linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">" + kStops +
                 "</linearGradient>")},
        {"user space", Picture("<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"200\" y2=\"0\" "
                               "gradientUnits=\"userSpaceOnUse\">" +
                               kStops + "</linearGradient>")},
        {"fractions taken from another gradient by href",
         Picture("<linearGradient id=\"g\" xlink:href=\"#base\" x1=\"0\" x2=\"1\"/>",
                 "<linearGradient id=\"base\" gradientUnits=\"objectBoundingBox\">" + kStops +
                     "</linearGradient>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = LoadImageSurface(Write("strip.svg", c.svg), 200, 100);
        // Stops the test on null, since At would otherwise be handed no surface.
        ASSERT_NE(s, nullptr);
        // Sampled at pixel centres, x 2 lies at 2.5 / 200 = 0.0125, an eighth of the way to the
        // stop at 0.1, so alpha is about 32; x 197 mirrors it. x 40 is about 13% of the way from
        // red to blue, and x 160 about 88%.
        Rgba left = At(s, 2, 50), red = At(s, 40, 50), blue = At(s, 160, 50),
             right = At(s, 197, 50);
        EXPECT_LT(left.a, 80) << "fades in from the left edge";
        EXPECT_EQ(red.a, 255);
        EXPECT_GT(red.r, 150);
        EXPECT_LT(red.b, 110);
        EXPECT_EQ(blue.a, 255);
        EXPECT_GT(blue.b, 150);
        EXPECT_LT(blue.r, 110);
        EXPECT_LT(right.a, 80) << "fades out to the right edge";
        SDL_FreeSurface(s);
    }
}

TEST_F(SvgGradientsTest, OnlyBoundingBoxGradientsBareNumbersBecomePercentages) {
    // The single quotes around cy survive because only the value between them is replaced, and fx
    // is already a percentage.
    EXPECT_EQ(BoundingBoxGradientsAsPercent(
                  "<radialGradient id=\"a\" cx=\"0.5\" cy='0.25' r=\"0.5\" fx=\"50%\"/>"),
              "<radialGradient id=\"a\" cx=\"50%\" cy='25%' r=\"50%\" fx=\"50%\"/>");
    // The second gradient has no units of its own and gets user space from u, so its 8 stays. The
    // rect's numbers stay because it is not a gradient tag.
    const std::string user =
        "<linearGradient id=\"u\" x2=\"16\" gradientUnits=\"userSpaceOnUse\"/>"
        "<linearGradient id=\"v\" href=\"#u\" x2=\"8\"/><rect x=\"1\" width=\"2\"/>";
    EXPECT_EQ(BoundingBoxGradientsAsPercent(user), user) << "user space stays as it is";
    EXPECT_EQ(BoundingBoxGradientsAsPercent("<linearGradient id=\"g\" x2=\"1px\"/>"),
              "<linearGradient id=\"g\" x2=\"1px\"/>")
        << "a value with a unit is left alone";
}

// The arcade strip's form on a sprite, through the renderer's own rasterization.
TEST_F(SvgGradientsTest, ASpriteOfTheStripsGradientIsDrawnOnScreen) {
    Screen::Set(270, 480, 420);
    Write("Strip.svg", Picture("<linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">" +
                               kStops + "</linearGradient>"));
    // The sprite path below is looked up under this root, where Write has put the file in Images.
    UseAssets(TempDir());
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0, 0, -10});
    // On white, a sprite that was not drawn would leave red and blue both at 1 and fail the upper
    // limits below.
    camera->AddComponent<Camera>()->backgroundColor = {1, 1, 1, 1};
    auto* sprite = GameObject::Create("Strip")->AddComponent<SpriteRenderer>();
    // Named without an extension; the image lookup tries .svg after the bitmap ones.
    sprite->sprite = "Images/Strip";
    // Twice as wide as high, like the picture, so the gradient is not distorted.
    sprite->size = {10, 5};
    auto shot = Capture();
    ASSERT_TRUE(shot);
    // The sprite spans x 10 to 260 of the 270 pixels, rows 178 to 302.
    Color red = shot->Pixel(60, 240), blue = shot->Pixel(210, 240);
    // x 60 is (60.5 - 10) / 250 = 0.2 across the sprite, about 13% of the way from red to blue; x
    // 210 is 0.8 across, about 88%.
    EXPECT_GT(red.r, 0.8f);
    EXPECT_LT(red.b, 0.4f);
    EXPECT_GT(blue.b, 0.8f);
    EXPECT_LT(blue.r, 0.4f);
}

}  // namespace
}  // namespace bm
