// Frames that show nothing new are not drawn: what moves by itself keeps them coming, any
// change of what is shown draws exactly the frame it happens in, and a capture of a frame shown
// scaled is the reference-size frame.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/engine_fixture.h"
#include "engine/tween/tweens.h"

namespace bm {
namespace {

class StillFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Set(270, 480, 420);
        render_ = EnableRendering();
        ASSERT_TRUE(render_);
        render_->SetPolicy(RenderSystem::Policy::WhenChanged);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
        box_ = GameObject::Create("Box");
        box_->AddComponent<SpriteRenderer>()->color = {1, 0.5f, 0, 1};
    }
    long Drawn(int frames, float dt = kFrame) {
        long before = render_->framesDrawn();
        Step(frames, dt);
        return render_->framesDrawn() - before;
    }
    // Steps until the first frame is on the target and nothing else is pending.
    void Settle() { Step(3); }
    // The frame just drawn in parts equals the same frame drawn whole.
    void ExpectSameAsWhole(const std::string& what) {
        auto partial = render_->Capture();
        ASSERT_TRUE(partial);
        render_->SetPolicy(RenderSystem::Policy::EveryFrame);
        Step(1);
        render_->SetPolicy(RenderSystem::Policy::WhenChanged);
        auto whole = render_->Capture();
        ASSERT_TRUE(whole);
        EXPECT_EQ(partial->rgb, whole->rgb) << what;
    }

    RenderSystem* render_ = nullptr;
    GameObject* box_ = nullptr;
};

TEST_F(StillFrameTest, AStillWorldDrawsNothingUntilSomethingShownChanges) {
    Settle();
    EXPECT_EQ(Drawn(60), 0);
    EXPECT_TRUE(World::Get().Idle());
    // Plain writes to what is drawn, with no system told about them, still show at once.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"colour",
         [&] {
             box_->GetComponent<SpriteRenderer>()->color = {0, 1, 0, 1};
         }},
        {"position",
         [&] {
             box_->transform().SetPosition({1, 0, 0});
         }},
        {"hidden", [&] { box_->SetActive(false); }},
        {"shown again", [&] { box_->SetActive(true); }},
        {"camera background",
         [&] {
             Camera::main()->backgroundColor = {0, 0, 0, 1};
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(Drawn(1), 1) << name;
        EXPECT_EQ(Drawn(30), 0) << "after " << name;
    }
}

TEST_F(StillFrameTest, ATapDrawsTheNextFrameEvenWhereItChangesNothing) {
    Settle();
    TouchDown(10, 10);
    EXPECT_EQ(Drawn(1), 1);
    EXPECT_FALSE(World::Get().Idle()) << "a finger is down";
    TouchUp(10, 10);
    EXPECT_EQ(Drawn(1), 1);
    EXPECT_EQ(Drawn(30), 0);
    EXPECT_TRUE(World::Get().Idle());
}

TEST_F(StillFrameTest, WhatMovesByItselfKeepsFramesComingUntilItStops) {
    struct Mover {
        const char* name;
        std::function<void(GameObject*)> start;
    };
    const Mover movers[] = {
        {"a running tween",
         [](GameObject* o) {
             Tweens::Move(o->transform(), {3, 0, 0}, 0.5f);
         }},
        {"an awake ball",
         [](GameObject* o) {
             o->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
             o->AddComponent<Rigidbody2D>();
         }},
        {"a playing particle system",
         [](GameObject* o) {
             auto* p = o->AddComponent<ParticleSystem>();
             p->duration = 0.5f;
             p->loop = false;
             p->startLifetime = 0.3f;
             p->rateOverTime = 120;
             p->Play();
         }},
    };
    for (const Mover& m : movers) {
        GameObject* o = GameObject::Create(m.name);
        o->AddComponent<SpriteRenderer>()->color = {1, 1, 1, 1};
        Settle();
        m.start(o);
        // One physics step a frame, so that the ball moves in every one of them.
        EXPECT_EQ(Drawn(20, Time::kFixedDeltaTime), 20) << m.name;
        EXPECT_FALSE(World::Get().Idle()) << m.name;
        Weak<GameObject> mover = o;
        // Nothing catches the ball: it stops mattering once it is gone.
        if (std::string(m.name) == "an awake ball") World::Get().Destroy(o);
        StepSeconds(1.5f);
        EXPECT_EQ(Drawn(30), 0) << m.name << " has stopped";
        EXPECT_TRUE(World::Get().Idle()) << m.name << " has stopped";
        if (mover) World::Get().Destroy(mover.Get());
        Step(1);
    }
}

TEST_F(StillFrameTest, AFrameShownScaledIsCapturedAtTheReferenceSize) {
    box_->transform().SetLocalScale({2, 3, 1});
    Settle();
    auto unscaled = Capture();
    ASSERT_TRUE(unscaled);
    render_->SetPlacement([] { return DrawList::Placement{10, 20, 0.5f, 270, 480}; });
    Step(1);
    auto scaled = render_->Capture();
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->width, 270);
    ASSERT_EQ(scaled->height, 480);
    EXPECT_EQ(scaled->rgb, unscaled->rgb);
}

TEST_F(StillFrameTest, AFrameRedrawnOnlyWhereItChangedEqualsOneDrawnWhole) {
    GameObject* ball = GameObject::Create("Ball");
    auto* sprite = ball->AddComponent<SpriteRenderer>();
    sprite->color = {0.1f, 0.9f, 0.3f, 0.7f};
    ball->transform().SetLocalScale({0.7f, 0.7f, 1});
    box_->transform().SetLocalScale({3, 2, 1});
    Settle();
    for (float x : {0.4f, 1.3f, -2.2f}) {
        ball->transform().SetPosition({x, x * 0.5f, 0});
        ball->transform().SetRotation(x * 40);
        EXPECT_EQ(Drawn(1), 1);
        ExpectSameAsWhole("ball at " + std::to_string(x));
    }
}

TEST_F(StillFrameTest, TwoThingsMovingFarApartRedrawOnlyAroundThemselves) {
    auto makeBall = [](const char* name, Vec3 at) {
        GameObject* ball = GameObject::Create(name);
        ball->AddComponent<SpriteRenderer>()->color = {1, 1, 1, 1};
        ball->transform().SetLocalScale({0.5f, 0.5f, 1});
        ball->transform().SetPosition(at);
        return ball;
    };
    GameObject* top = makeBall("Top", {-4, 8, 0});
    GameObject* bottom = makeBall("Bottom", {4, -8, 0});
    box_->SetActive(false);
    Settle();
    // A mark on the target between them that no call draws: a frame redrawn whole, or as
    // one rectangle round both, paints it over with the background.
    SDL_Renderer* sdl = render_->sdl();
    SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255);
    SDL_Rect mark{130, 235, 10, 10};
    SDL_RenderFillRect(sdl, &mark);
    top->transform().SetPosition({-3.5f, 8, 0});
    bottom->transform().SetPosition({3.5f, -8, 0});
    EXPECT_EQ(Drawn(1), 1);
    auto marked = render_->Capture(135, 240, 1, 1);
    ASSERT_TRUE(marked);
    Color c = marked->Pixel(0, 0);
    EXPECT_GT(c.r, 0.9f);
    EXPECT_GT(c.b, 0.9f);
    EXPECT_LT(c.g, 0.1f);
}

TEST_F(StillFrameTest, AnAnimationOverManyStillLayersDrawsTheSameAsAWholeFrame) {
    // Translucent layers: copying the still ones from one picture must blend exactly as
    // drawing them one by one would.
    for (int i = 0; i < 20; ++i) {
        GameObject* layer = GameObject::Create("Layer" + std::to_string(i));
        auto* sprite = layer->AddComponent<SpriteRenderer>();
        sprite->color = {0.05f * static_cast<float>(i), 0.5f, 1 - 0.04f * static_cast<float>(i),
                         0.35f};
        sprite->sortingOrder = i;
        layer->transform().SetLocalScale({8 - 0.3f * static_cast<float>(i), 3, 1});
        layer->transform().SetPosition({0, -7 + 0.7f * static_cast<float>(i), 0});
    }
    GameObject* star = GameObject::Create("Star");
    auto* sprite = star->AddComponent<SpriteRenderer>();
    sprite->color = {1, 0.9f, 0.2f, 0.8f};
    sprite->sortingOrder = 40;
    GameObject* spark = GameObject::Create("Spark");
    spark->AddComponent<SpriteRenderer>()->sortingOrder = 40;
    spark->transform().SetLocalScale({0.3f, 0.3f, 1});
    Settle();
    for (int frame = 0; frame < 12; ++frame) {
        float t = static_cast<float>(frame);
        star->transform().SetPosition({-1 + 0.15f * t, 2 + 0.3f * std::sin(t), 0});
        star->transform().SetRotation(7 * t);
        spark->transform().SetPosition({3, -6 + 0.4f * t, 0});
        EXPECT_EQ(Drawn(1), 1);
        if (frame % 4 != 3) continue;
        EXPECT_TRUE(render_->stillLayersKept()) << "frame " << frame;
        ExpectSameAsWhole("frame " + std::to_string(frame));
    }
}

TEST_F(StillFrameTest, ACaptureAfterFramesThatWereNotDrawnShowsTheWorldAsItStands) {
    Settle();
    auto before = render_->Capture();
    ASSERT_TRUE(before);
    // Headless frames are drawn only when asked for: these two are not.
    box_->GetComponent<SpriteRenderer>()->color = {0, 0, 1, 1};
    World::Get().Tick(kFrame, false);
    World::Get().Tick(kFrame, false);
    auto after = render_->ReadScreenPixels(Screen::width() / 2, Screen::height() / 2, 1, 1);
    ASSERT_TRUE(after);
    Color c = after->Pixel(0, 0);
    EXPECT_GT(c.b, 0.9f);
    EXPECT_LT(c.r, 0.1f);
}

}  // namespace
}  // namespace bm
