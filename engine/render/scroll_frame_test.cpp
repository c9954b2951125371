// A window that keeps its pixels redraws a scrolling level only where its picture changed, and
// leaves out what lies under an opaque bar that did not move: every frame drawn so must be the
// frame drawn whole, pixel for pixel, in the window's own (scaled) pixels.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/testing/engine_fixture.h"
#include "engine/testing/ui_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

using testing::MakeCanvas;
using testing::MakeWidget;

class ScrollFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Set(540, 960, 420);
        render_ = EnableRendering();
        ASSERT_TRUE(render_);
        render_->SetPolicy(RenderSystem::Policy::WhenChanged);
        // Shown at half size, as a window of half the reference width shows the game.
        render_->SetPlacement([] { return DrawList::Placement{0, 0, 0.5f, 540, 960, true}; });
        camera_ = GameObject::Create("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->AddComponent<Camera>()->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
        // A plain backdrop many screens tall, tinted, as a scrolling level lays under its world.
        GameObject* backdrop = GameObject::Create("Backdrop");
        auto* sprite = backdrop->AddComponent<SpriteRenderer>();
        sprite->sprite = "Images/Plain";
        sprite->size = {60, 120};
        sprite->color = {0.9f, 0.7f, 1, 1};
        sprite->sortingOrder = -100;
        backdrop->transform().SetPosition({0, -40, 0});
        // The level along the way down: upright and turned art, plain and textured.
        for (int i = 0; i < 8; ++i) {
            float f = static_cast<float>(i);
            GameObject* piece = GameObject::Create("Piece" + std::to_string(i));
            auto* r = piece->AddComponent<SpriteRenderer>();
            r->sprite = i % 3 == 0 ? "" : "Images/Star";
            r->color = {0.3f + 0.08f * f, 0.6f, 0.2f, i % 2 ? 1.f : 0.6f};
            r->size = {1.5f + 0.3f * f, 0.6f + 0.1f * f};
            piece->transform().SetPosition({-3.7f + 1.1f * f, 2 - 3.3f * f, 0});
            piece->transform().SetRotation(i % 4 == 1 ? 0.f : 17 * f);
        }
        ball_ = GameObject::Create("Ball");
        auto* ball = ball_->AddComponent<SpriteRenderer>();
        ball->sprite = "Images/Ball";
        ball->size = {0.6f, 0.6f};
        ball->sortingOrder = 5;
        // The HUD: an opaque bar at the top, buttons that stand over the level below it.
        GameObject* hud = MakeCanvas("HUD", 10);
        hud->GetComponent<Canvas>()->SetWorldCamera(camera_->GetComponent<Camera>());
        bar_ = MakeWidget<UiImage>(hud, "Bar", {0, 860}, {1080, 200});
        bar_->color = {0.18f, 0.24f, 0.27f, 1};
        auto* button = MakeWidget<UiImage>(hud, "Button", {-300, 690}, {130, 130});
        button->sprite = "Images/Star";
        button->color = {1, 1, 1, 0.85f};
        // A see-through strip along the bottom: the level scrolls on under it.
        auto* shade = MakeWidget<UiImage>(hud, "Shade", {0, -900}, {1080, 120});
        shade->color = {0, 0, 0, 0.4f};
    }

    // The camera follows the ball down by uneven steps, as a level's camera follows its fall.
    void Fall(int frame) {
        float t = static_cast<float>(frame);
        ball_->transform().SetPosition({-2 + 0.05f * t, -0.137f * t * t * 0.2f - 0.31f * t, 0});
        camera_->transform().SetPosition({0, ball_->transform().position().y + 1.3f, -10});
    }
    // The frame as the window shows it, in its own pixels.
    std::vector<std::uint8_t> Shown() {
        RenderSystem::Area area = render_->ShownArea();
        std::vector<std::uint8_t> pixels(static_cast<size_t>(area.width) * area.height * 4);
        EXPECT_TRUE(render_->ReadShown(pixels.data(), area.width * 4));
        return pixels;
    }
    std::vector<std::uint8_t> DrawnWhole() {
        render_->SetPolicy(RenderSystem::Policy::EveryFrame);
        Step(1);
        render_->SetPolicy(RenderSystem::Policy::WhenChanged);
        return Shown();
    }
    static size_t Differing(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
        size_t n = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        return n + (a.size() != b.size() ? 1 : 0);
    }

    RenderSystem* render_ = nullptr;
    GameObject* camera_ = nullptr;
    GameObject* ball_ = nullptr;
    UiImage* bar_ = nullptr;
};

TEST_F(ScrollFrameTest, FramesRedrawnWhereTheScrollChangedThemEqualFramesDrawnWhole) {
    Fall(0);
    Step(3);
    for (int frame = 1; frame <= 40; ++frame) {
        Fall(frame);
        long before = render_->framesDrawn();
        Step(1);
        ASSERT_EQ(render_->framesDrawn(), before + 1) << "frame " << frame;
        // Several frames drawn in parts, one on another, before each comparison.
        if (frame % 5 != 0) continue;
        std::vector<std::uint8_t> parts = Shown();
        EXPECT_EQ(Differing(parts, DrawnWhole()), 0u) << "frame " << frame;
    }
}

TEST_F(ScrollFrameTest, TheOpaqueBarIsNotRedrawnWhileTheLevelScrollsUnderItButIsOnceItChanges) {
    Fall(0);
    Step(3);
    // A mark inside the bar that no call draws: drawn again, the bar paints it over.
    SDL_Renderer* sdl = render_->sdl();
    SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255);
    SDL_Rect mark{100, 20, 6, 6};
    SDL_RenderFillRect(sdl, &mark);
    auto markShown = [&] {
        std::vector<std::uint8_t> pixels = Shown();
        const std::uint8_t* p = pixels.data() + (static_cast<size_t>(22) * 270 + 102) * 4;
        return p[2] == 255 && p[1] == 0 && p[0] == 255;  // BGRA
    };
    ASSERT_TRUE(markShown());
    for (int frame = 1; frame <= 6; ++frame) {
        Fall(frame);
        Step(1);
    }
    EXPECT_TRUE(markShown()) << "the level scrolled, the bar over it did not change";
    bar_->color = {0.2f, 0.24f, 0.27f, 1};
    Step(1);
    EXPECT_FALSE(markShown()) << "the bar changed colour";
}

TEST_F(ScrollFrameTest, APlainBackdropIsFilledWithTheColourItsStretchedCopyShows) {
    GameObject::Find("Backdrop")->GetComponent<SpriteRenderer>()->color = {230 / 255.f, 178 / 255.f,
                                                                           1, 1};
    ball_->transform().SetPosition({0, 30, 0});
    render_->SetPlacement({});
    render_->SetPolicy(RenderSystem::Policy::EveryFrame);
    Step(3);
    // The same texels stretched over the frame with the same tint, as SDL copies them.
    SDL_Texture* plain = render_->textures().Get("Images/Plain", 200, 300);
    ASSERT_TRUE(plain);
    OneColourPart part = render_->textures().OneColour(plain);
    ASSERT_GT(part.width, 2);
    ASSERT_GT(part.height, 2);
    DrawList copy;
    copy.ClearTarget({0, 0, 0, 255});
    copy.Copy(plain, {230, 178, 255, 255}, {0, 0, 540, 960},
              SDL_Rect{0, 0, part.width - 1, part.height - 1});
    copy.Play(render_->sdl(), DrawList::Placement{0, 0, 1, 540, 960, true});
    Uint8 copied[4];
    SDL_Rect spot{100, 600, 1, 1};
    ASSERT_EQ(SDL_RenderReadPixels(render_->sdl(), &spot, SDL_PIXELFORMAT_ARGB8888, copied, 4), 0);
    // The scene drawn whole, where only the backdrop shows at that spot.
    Step(1);
    auto filled = Capture();
    ASSERT_TRUE(filled);
    Color c = filled->Pixel(100, 600);
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    EXPECT_EQ(byte(c.r), copied[2]);
    EXPECT_EQ(byte(c.g), copied[1]);
    EXPECT_EQ(byte(c.b), copied[0]);
}

}  // namespace
}  // namespace bm
