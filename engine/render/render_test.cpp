#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/golden_picture.h"

namespace bm {
namespace {

class RenderTest : public EngineFixture {
protected:
    // A small screen keeps the committed picture small; the world still spans 10.8 units.
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Set(270, 480, 420);
    }
    std::optional<Image> RenderScene(const char* scene) {
        EXPECT_TRUE(LoadScene(scene));
        Random::Seed(7);
        if (auto* sparks = GameObject::Find("Sparks"))
            sparks->GetComponent<ParticleSystem>()->Simulate(0.6f);
        return Capture();
    }
};

using testing::Compare;
using Difference = testing::PictureDifference;

// The golden picture is tests/golden/render_scene.png; BM_UPDATE_GOLDEN=1 writes it anew.
TEST_F(RenderTest, SceneMatchesTheGoldenImage) {
    auto frame = RenderScene("RenderGolden");
    ASSERT_TRUE(frame);
    std::filesystem::path golden = SourceDir() / "tests" / "golden" / "render_scene.png";
    if (testing::UpdateGoldenRequested()) {
        ASSERT_TRUE(frame->SavePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    auto expected = Image::Load(golden);
    ASSERT_TRUE(expected) << "missing " << golden;
    ASSERT_EQ(expected->width, frame->width);
    ASSERT_EQ(expected->height, frame->height);
    Difference d = Compare(*frame, *expected);
    if (d.mean > 0.5 || d.farShare > 0.0004) {
        frame->SavePng("render_scene.actual.png");
        FAIL() << "mean difference " << d.mean << ", far-off pixels " << d.farShare * 100
               << "%; this frame is in render_scene.actual.png beside the tests";
    }
    // Nothing drawn is missing: a plain background frame would be far from it.
    Image blank = *frame;
    for (size_t i = 0; i < blank.rgb.size(); i += 3) {
        blank.rgb[i] = 0x20;
        blank.rgb[i + 1] = 0x30;
        blank.rgb[i + 2] = 0x40;
    }
    EXPECT_GT(Compare(*frame, blank).farShare, 0.15);
}

// More sizes of one SVG in a frame than the cache keeps: every sprite still shows, none loses
// its picture to a later one's rasterization.
TEST_F(RenderTest, ManySizesOfOneImageAllShowInTheSameFrame) {
    Screen::Set(1080, 1920, 420);  // 100 pixels a unit, so each size is its own rasterization
    ASSERT_TRUE(LoadScene("RenderGolden"));
    const float sizes[] = {0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f};
    std::vector<float> xs;
    float x = -5;
    for (float size : sizes) {
        GameObject* star = GameObject::Create("Sized");
        star->transform().SetPosition({x + size / 2, 0.2f});
        auto* sprite = star->AddComponent<SpriteRenderer>();
        sprite->sprite = "Images/Star";
        sprite->size = {size, size};
        xs.push_back(x + size / 2);
        x += size + 0.2f;
    }
    for (int frame = 0; frame < 2; ++frame) {
        auto shot = Capture();
        ASSERT_TRUE(shot);
        for (size_t i = 0; i < xs.size(); ++i) {
            Color c = shot->Pixel(static_cast<int>((xs[i] + 5.4f) * 100), (9.6f - 0.2f) * 100);
            EXPECT_GT(c.r, 0.8f) << "frame " << frame << ", star of size " << sizes[i];
            EXPECT_LT(c.b, 0.5f) << "frame " << frame << ", star of size " << sizes[i];
        }
    }
}

TEST_F(RenderTest, JpegWrittenFromACaptureReadsBackTheSame) {
    auto frame = RenderScene("RenderGolden");
    ASSERT_TRUE(frame);
    // A ".png" name holding JPEG bytes, as the win screenshots are written.
    std::filesystem::path file = TempDir() / "level12_sucess.png";
    ASSERT_TRUE(frame->SaveJpg(file));
    auto back = Image::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, frame->width);
    EXPECT_EQ(back->height, frame->height);
    Difference d = Compare(*frame, *back);
    EXPECT_LT(d.mean, 3.0);
    EXPECT_LT(d.farShare, 0.02);
}

TEST_F(RenderTest, ScreenPixelsCountFromTheBottomLeft) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    RenderSystem* rs = EnableRendering();
    ASSERT_TRUE(rs);
    rs->Render();
    // The green block lies 34 to 71 pixels above the bottom edge, the sky below and above.
    auto band = rs->ReadScreenPixels(0, 45, 270, 10);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->width, 270);
    EXPECT_EQ(band->height, 10);
    EXPECT_GT(band->Pixel(135, 5).g, 0.6f);
    EXPECT_LT(rs->ReadScreenPixels(0, 0, 270, 10)->Pixel(135, 5).g, 0.3f);
    auto lower = rs->ReadScreenPixels(0, 0, 270, 405);  // 84.375 % of the height
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->height, 405);
    EXPECT_GT(lower->Pixel(135, 405 - 50).g, 0.6f) << "its last rows are the bottom of the screen";
    EXPECT_LT(lower->Pixel(135, 404).g, 0.3f);
}

// Many sizes of one SVG image in one frame: each is rasterized once and none goes missing
// while the frame's draw list still holds it.
TEST_F(RenderTest, EverySizeOfOneSvgImageDrawsInTheSameFrame) {
    Screen::Set(1080, 1920, 420);  // large enough for each size to be rasterized apart
    ASSERT_TRUE(LoadScene("RenderGolden"));
    RenderSystem* rs = EnableRendering();
    ASSERT_TRUE(rs);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    std::vector<Vec3> centres;
    for (int i = 0; i < 8; ++i) {
        GameObject* star = GameObject::Create("Star" + std::to_string(i));
        float side = 0.4f + 0.34f * static_cast<float>(i);
        Vec3 at{-4.05f + 2.7f * static_cast<float>(i % 4), i < 4 ? 6.f : 3.f, 0};
        star->transform().SetPosition(at);
        auto* sprite = star->AddComponent<SpriteRenderer>();
        sprite->sprite = "Images/Star";
        sprite->size = {side, side};
        sprite->sortingOrder = 50;
        centres.push_back(camera->WorldToScreenPoint(at));
    }
    for (int frame = 0; frame < 2; ++frame) {
        rs->Render();
        for (size_t i = 0; i < centres.size(); ++i) {
            auto px = rs->ReadScreenPixels(static_cast<int>(centres[i].x),
                                           static_cast<int>(centres[i].y), 1, 1);
            ASSERT_TRUE(px);
            Color c = px->Pixel(0, 0);
            EXPECT_GT(c.r, 0.9f) << "star " << i << " in frame " << frame;
            EXPECT_NEAR(c.b, 0.25f, 0.1f) << "star " << i << " in frame " << frame;
        }
    }
}

// A backdrop many screens large, as scrolling levels have: its texture is no larger than the
// window, and the camera still sees the part of it that lies in front of it.
TEST_F(RenderTest, ASpriteManyScreensLargeIsDrawnFromATextureNoLargerThanTheWindow) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    RenderSystem* rs = EnableRendering();
    ASSERT_TRUE(rs);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    GameObject* backdrop = GameObject::Create("Backdrop");
    auto* sprite = backdrop->AddComponent<SpriteRenderer>();
    sprite->sprite = "Images/Halves";  // red left half, blue right half
    sprite->size = {120, 240};
    sprite->sortingOrder = 60;
    SDL_Texture* texture = rs->textures().Get("Images/Halves", 12000, 24000);
    ASSERT_NE(texture, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_LE(w, Screen::width());
    EXPECT_LE(h, Screen::height());
    struct Case {
        float x;  // where the backdrop's centre stands
        bool redLeft, redRight;
    };
    Vec3 cameraAt = camera->transform().position();
    for (const Case& c : {Case{cameraAt.x, true, false}, Case{cameraAt.x + 40, true, true},
                          Case{cameraAt.x - 40, false, false}, Case{cameraAt.x + 4, true, true},
                          Case{cameraAt.x - 4, false, false}}) {
        SCOPED_TRACE(c.x);
        backdrop->transform().SetPosition({c.x, cameraAt.y - 30, 0});
        rs->Render();
        auto colourAt = [&](float fraction) {
            auto px = rs->ReadScreenPixels(static_cast<int>(Screen::width() * fraction),
                                           Screen::height() / 2, 1, 1);
            return px ? px->Pixel(0, 0) : Color::Clear();
        };
        Color left = colourAt(0.2f), right = colourAt(0.8f);
        EXPECT_EQ(left.r > 0.8f && left.b < 0.2f, c.redLeft);
        EXPECT_EQ(left.b > 0.8f && left.r < 0.2f, !c.redLeft);
        EXPECT_EQ(right.r > 0.8f && right.b < 0.2f, c.redRight);
        EXPECT_EQ(right.b > 0.8f && right.r < 0.2f, !c.redRight);
    }
}

// Opaque art is copied without blending; drawn faded, upright or turned, it still lets what is
// behind it show through.
TEST_F(RenderTest, OpaqueArtDrawnFadedStillShowsWhatIsBehindIt) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    RenderSystem* rs = EnableRendering();
    ASSERT_TRUE(rs);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    GameObject* under = GameObject::Create("Under");
    auto* white = under->AddComponent<SpriteRenderer>();
    white->size = {4, 4};
    white->sortingOrder = 60;
    Vec3 at{0, 6.5f, 0};
    under->transform().SetPosition(at);
    GameObject* halves = GameObject::Create("Halves");
    halves->transform().SetPosition(at);
    auto* sprite = halves->AddComponent<SpriteRenderer>();
    sprite->sprite = "Images/Halves";  // red left half, blue right half, no transparent pixel
    sprite->size = {2, 2};
    sprite->sortingOrder = 61;
    for (float turn : {0.f, 30.f}) {
        SCOPED_TRACE(turn);
        halves->transform().SetRotation(turn);
        for (float alpha : {1.f, 0.5f}) {
            sprite->color = {1, 1, 1, alpha};
            rs->Render();
            Vec3 p = camera->WorldToScreenPoint(at + Vec3{-0.4f, 0, 0});
            auto px = rs->ReadScreenPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1);
            ASSERT_TRUE(px);
            Color c = px->Pixel(0, 0);
            EXPECT_GT(c.r, 0.9f) << alpha;
            // Half red over white: the white shows through in green and blue.
            EXPECT_NEAR(c.g, 1 - alpha, 0.1f) << alpha;
        }
    }
}

// A sprite turned by a right angle: its right half (blue) ends up on the side the turn takes
// it to, not mirrored across both axes.
TEST_F(RenderTest, ASpriteTurnedByARightAngleShowsThatTurn) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    RenderSystem* rs = EnableRendering();
    ASSERT_TRUE(rs);
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    struct Case {
        float turn;
        Vec2 blue;  // where the right half goes, as a unit offset
    };
    for (const Case& c : {Case{0, {1, 0}}, Case{90, {0, 1}}, Case{180, {-1, 0}}, Case{270, {0, -1}},
                          Case{-90, {0, -1}}}) {
        SCOPED_TRACE(c.turn);
        GameObject* halves = GameObject::Create("Halves");
        Vec3 at{0, 6.5f, 0};
        halves->transform().SetPosition(at);
        halves->transform().SetRotation(c.turn);
        auto* sprite = halves->AddComponent<SpriteRenderer>();
        sprite->sprite = "Images/Halves";
        sprite->size = {2, 2};
        sprite->sortingOrder = 50;
        rs->Render();
        auto colourAt = [&](Vec2 offset) {
            Vec3 p = camera->WorldToScreenPoint(at + Vec3{offset.x * 0.5f, offset.y * 0.5f, 0});
            return rs->ReadScreenPixels(static_cast<int>(p.x), static_cast<int>(p.y), 1, 1)
                ->Pixel(0, 0);
        };
        Color blue = colourAt(c.blue), red = colourAt(c.blue * -1);
        EXPECT_GT(blue.b, 0.8f);
        EXPECT_LT(blue.r, 0.2f);
        EXPECT_GT(red.r, 0.8f);
        EXPECT_LT(red.b, 0.2f);
        World::Get().DestroyImmediate(halves);
    }
}

TEST_F(RenderTest, ParticlesEmitBurstAndRateAndCanBeRewritten) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    auto* ps = GameObject::Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(ps->isPlaying()) << "not played on awake";
    ps->Play();
    Step(1, 0.02f);
    EXPECT_EQ(ps->particleCount(), 10) << "the burst at 0";
    StepSeconds(0.5f, 0.02f);
    EXPECT_NEAR(ps->particleCount(), 10 + 20 * 0.52f, 1.5f);
    std::vector<Particle> live;
    ps->GetParticles(live);
    float highest = -100;
    for (auto& p : live) highest = std::max(highest, p.position.y);
    EXPECT_GT(highest, 0.3f) << "they fly up out of the cone";
    for (auto& p : live) p.remainingLifetime = 0;
    live[0].remainingLifetime = 1;
    ps->SetParticles(live);
    ps->Stop();
    Step(1, 0.02f);
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_FALSE(ps->isEmitting());
    // Paused by a zero time scale unless it runs on real time.
    Time::SetTimeScale(0);
    ps->Play();
    int before = ps->particleCount();
    StepSeconds(0.2f, 0.02f);
    EXPECT_EQ(ps->particleCount(), before);
    ps->useUnscaledTime = true;
    StepSeconds(0.2f, 0.02f);
    EXPECT_GT(ps->particleCount(), before);
}

TEST_F(RenderTest, TrailFollowsItsObjectAndVanishesWithTimeZero) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    GameObject* mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 30; ++i) {
        mover->transform().SetPosition({-4 + 0.2f * i, 0});
        Step(1, 0.02f);
    }
    EXPECT_GT(trail->positionCount(), 20);
    EXPECT_LE(trail->positionCount(), 27) << "points older than half a second are gone";
    trail->time = 0;
    Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderTest, LinePositionsReadBackAndGrow) {
    ASSERT_TRUE(LoadScene("RenderGolden"));
    auto* line = GameObject::Find("Stroke")->GetComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 5);
    line->SetPositionCount(7);
    EXPECT_EQ(line->GetPosition(6), Vec3(4, -1));
    line->SetPosition(6, {1, 1});
    EXPECT_EQ(line->GetPosition(6), Vec3(1, 1));
    line->SetPositionCount(2);
    EXPECT_EQ(line->positions().size(), 2u);
    EXPECT_EQ(GameObject::Find("Ball")->GetComponent<SpriteRenderer>()->spriteName(), "Ball");
}

}  // namespace
}  // namespace bm
