// The small widget effects played headless on both clocks: floating notes, fan icons, the
// reward picture's pulse with its particles and shine, pops, wobbles, slides, press feedback,
// floating "+N"s and paused-time particles.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/add_heart_amin.h"
#include "framework/effects/bounce_right_anim.h"
#include "framework/effects/fade_up_away.h"
#include "framework/effects/reward_image_anim.h"
#include "framework/effects/rotate_animation.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

// Base for the effect tests: it builds objects from JSON templates, offers a canvas page to hang
// them on, and reads back the values the effects animate. The time scale is restored after each
// test because many of them pause the game.
class UiEffectsTest : public FrameworkFixture {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        FrameworkFixture::TearDown();
    }

    GameObject* Make(nlohmann::json root, Transform* parent = nullptr) {
        return Templates::Instantiate(Template{"test", std::move(root)}, parent);
    }
    // Anchors from (0, 0) to (1, 1) stretch the page over its parent's whole area.
    Transform* Page() {
        return &Make({{"name", "Page"},
                      {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
                      {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}}})
                    ->transform();
    }
    // These readers don't check for null, so the object must carry a RectTransform for Y and a
    // CanvasGroup for Alpha. Scale reads x alone.
    static float Y(GameObject* o) { return o->GetComponent<RectTransform>()->anchoredPosition().y; }
    static float Alpha(GameObject* o) { return o->GetComponent<CanvasGroup>()->alpha; }
    static float Scale(GameObject* o) { return o->transform().localScale().x; }
};

// The same note is played with the game running and paused: the rise has to match in both cases,
// while the alpha may move only in the first.
TEST_F(UiEffectsTest, FloatingNoteFadesOnGameTimeAndRisesOnRealTime) {
    struct Case {
        const char* what;
        float timeScale;
        bool fades;
    };
    for (Case c : {Case{"playing", 1, true}, Case{"under a paused dialog", 0, false}}) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(c.timeScale);
        FadeUpAway* note = FadeUpAway::ShowText(Page(), "-50");
        ASSERT_NE(note, nullptr) << ::testing::PrintToString(logs());
        // Held weakly because the note is expected to remove its own object; the last check asks
        // the handle whether that has happened.
        Weak<GameObject> object(note->gameObject());
        EXPECT_EQ(object->GetComponent<Text>()->text, "-50");
        const float y0 = Y(object.Get());
        Step();

        StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(Alpha(object.Get()), 1);  // the fade waits 0.2 s
        // About 0.7 s in: the rise is under way in both cases, and the fade is partway only if
        // game time has carried it past its wait.
        StepSeconds(0.55f);
        EXPECT_GT(Y(object.Get()), y0 + 30);
        EXPECT_LT(Y(object.Get()), y0 + 100);
        if (c.fades) {
            EXPECT_GT(Alpha(object.Get()), 0.05f);
            EXPECT_LT(Alpha(object.Get()), 0.95f);
        } else {
            EXPECT_FLOAT_EQ(Alpha(object.Get()), 1);
        }
        // About 1.15 s in: the note has arrived 100 units up but still exists. That it is gone 0.1
        // s later in the paused case too shows that its removal does not wait for the fade.
        StepSeconds(0.45f);
        ASSERT_TRUE(object);
        EXPECT_NEAR(Y(object.Get()), y0 + 100, 1);
        StepSeconds(0.1f);
        EXPECT_FALSE(object) << "gone once the rise ends";
    }
}

// Removal comes with the end of the rise, so a note that has no rect to move fades to 0 and is
// left in the world. The alpha is read from a CanvasGroup that the test never adds itself.
TEST_F(UiEffectsTest, FloatingNoteWithoutARectOnlyFadesAndStays) {
    GameObject* note = GameObject::Create("Note");
    note->AddComponent<FadeUpAway>();
    Weak<GameObject> object(note);
    StepSeconds(2);
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(Alpha(note), 0);
    EXPECT_EQ(note->GetComponent<RectTransform>(), nullptr);
}

// A missing template must give the caller a null note and a log entry naming the path, so callers
// of ShowText have to allow for null.
TEST_F(UiEffectsTest, FloatingNoteWithoutItsTemplateIsLoggedAndNothingShows) {
    UseOwnAssets();
    EXPECT_EQ(FadeUpAway::ShowText(nullptr, "+1"), nullptr);
    EXPECT_TRUE(Logged("Prefabs/FloatText"));
}

TEST_F(UiEffectsTest, FanIconsPopFloatDriftAndGoOnRealTime) {
    Time::SetTimeScale(0);  // the icons play on under a paused dialog
    Transform* page = Page();
    std::vector<Weak<GameObject>> icons;
    // Twelve icons give the drift comparison below a fair sample: one x unlike the first icon's is
    // enough to pass.
    for (int i = 0; i < 12; ++i)
        icons.emplace_back(Make({{"name", "Heart"},
                                 {"rect", {{"size", {80, 80}}}},
                                 {"components", {{{"type", "Image"}}, {{"type", "AddHeartAmin"}}}}},
                                page));
    for (auto& icon : icons)
        EXPECT_EQ(icon->GetComponent<RectTransform>()->anchoredPosition(), Vec2{});
    // One step shows the icons still under half size, and 0.1 s later they are close to full size,
    // which brackets the opening pop.
    Step();
    for (auto& icon : icons) EXPECT_LT(icon->transform().localScale().x, 0.5f);
    StepSeconds(0.1f);
    for (auto& icon : icons) EXPECT_NEAR(icon->transform().localScale().x, 1, 0.05f);

    StepSeconds(2.9f);  // about 3.02 s in: drift done, rise all but done, faded out
    bool driftsDiffer = false;
    for (auto& icon : icons) {
        ASSERT_TRUE(icon);
        // The icons end in different places, so x and y are checked against bands rather than
        // single values: x may be any whole number from -200 to 199.
        Vec2 at = icon->GetComponent<RectTransform>()->anchoredPosition();
        EXPECT_GE(at.y, 898.0f);
        EXPECT_LE(at.y, 999.0f);
        EXPECT_GE(at.x, -200);
        EXPECT_LE(at.x, 199);
        EXPECT_FLOAT_EQ(at.x, std::round(at.x)) << "a whole number of units";
        EXPECT_NEAR(icon->transform().localScale().x, 1.3f, 0.01f);
        EXPECT_NEAR(icon->GetComponent<UiImage>()->color.a, 0, 0.01f);
        if (at.x != icons[0]->GetComponent<RectTransform>()->anchoredPosition().x)
            driftsDiffer = true;
    }
    EXPECT_TRUE(driftsDiffer);
    StepSeconds(0.1f);
    for (auto& icon : icons) EXPECT_FALSE(icon) << "gone at 3.1 s";
}

// SetUp only builds the reward and takes no step, so each test can still set the time scale or
// destroy parts before the effect starts.
class RewardImageTest : public UiEffectsTest {
protected:
    void SetUp() override {
        UiEffectsTest::SetUp();
        // The root's effect reaches its parts through the "@" references to its children. Sparks
        // begins inactive with playOnAwake off, so if it is seen playing, the effect has switched
        // it on.
        GameObject* root =
            Make({{"name", "Reward"},
                  {"rect", {{"size", {300, 300}}}},
                  {"components",
                   {{{"type", "RewardImageAnim"},
                     {"image", "@Picture"},
                     {"shineImage", "@Shine"},
                     {"particle", "@Sparks:ParticleSystem"}}}},
                  {"children",
                   {{{"name", "Shine"},
                     {"rect", {{"size", {300, 300}}}},
                     {"components", {{{"type", "Image"}}, {{"type", "RotateAnimation"}}}}},
                    {{"name", "Picture"},
                     {"rect", {{"size", {200, 200}}}},
                     {"components", {{{"type", "Image"}}}}},
                    {{"name", "Sparks"},
                     {"active", false},
                     {"components", {{{"type", "ParticleSystem"}, {"playOnAwake", false}}}}}}}},
                 Page());
        anim = root->GetComponent<RewardImageAnim>();
        picture = root->FindChild("Picture");
        shine = root->FindChild("Shine");
        sparks = root->FindChild("Sparks");
    }
    float PictureScale() const { return picture->transform().localScale().x; }

    RewardImageAnim* anim = nullptr;
    GameObject* picture = nullptr;
    GameObject* shine = nullptr;
    GameObject* sparks = nullptr;
};

// One leg of the pulse lasts 0.8 s, from 1.0 to 1.1 or back, so the samples at 0.8, 1.6 and 2.4 s
// fall on its turning points. All of it must run at time scale 0.
TEST_F(RewardImageTest, PulsesTurnsAndSparklesWhilePlayIsPaused) {
    Time::SetTimeScale(0);
    Step();
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_TRUE(sparks->GetComponent<ParticleSystem>()->isPlaying());
    // Read after the first step, so only the 2.4 s that follow are measured: 2.4 x -75 = -180
    // degrees.
    const float turn0 = shine->transform().localRotation();

    StepSeconds(0.8f);
    EXPECT_NEAR(PictureScale(), 1.1f, 0.01f);
    StepSeconds(0.8f);
    EXPECT_NEAR(PictureScale(), 1.0f, 0.01f);
    StepSeconds(0.8f);
    EXPECT_NEAR(PictureScale(), 1.1f, 0.01f) << "the pulse loops";
    // -75 degrees per real second.
    EXPECT_NEAR(shine->transform().localRotation() - turn0, -75 * 2.4f, 3);
}

TEST_F(RewardImageTest, StopLeavesThePictureWhereItIsAndStillsEverything) {
    Step();
    StepSeconds(0.4f);
    // Half of a 0.8 s leg puts the scale between its two ends, so neither a jump back to 1.0 nor a
    // run on to 1.1 could pass for a stop in place.
    const float midPulse = PictureScale();
    EXPECT_GT(midPulse, 1.02f);
    EXPECT_LT(midPulse, 1.09f);

    anim->StopAnim();
    Step();
    // The component itself is gone a step after the stop, while its object is still there to be
    // asked.
    EXPECT_EQ(sparks->GetComponent<ParticleSystem>(), nullptr);
    const float turn = shine->transform().localRotation();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(PictureScale(), midPulse) << "stopped, not run to its end";
    EXPECT_FLOAT_EQ(shine->transform().localRotation(), turn);
    anim->StopAnim();  // a second stop finds nothing left to stop
    Step();
}

// The particles and the shine are optional: both the pulse and StopAnim have to cope when the
// referenced objects are gone before the effect starts.
TEST_F(RewardImageTest, WithoutParticlesOrShineItOnlyPulses) {
    // This does not clear the fixture's sparks and shine pointers, so the rest of the test must
    // not use them.
    World::Get().DestroyImmediate(sparks);
    World::Get().DestroyImmediate(shine);
    Step();
    StepSeconds(0.8f);
    EXPECT_NEAR(PictureScale(), 1.1f, 0.01f);
    anim->StopAnim();
    Step();
    EXPECT_NEAR(PictureScale(), 1.1f, 0.01f);
}

// The pop is at 0 when created, takes startScale at the first step, waits 0.4 s of game time,
// overshoots to 1.1 times scaleValue at about 0.6 s and settles by 0.9 s. For a scaleValue of 2
// that means a peak of 2.2, then 2. The shine next to it proves that real time went on meanwhile.
TEST_F(UiEffectsTest, APopWaitsWithTheGameWhileRealTimeEffectsRun) {
    struct Case {
        const char* what;
        float startScale, scaleValue;
    };
    for (Case c : {Case{"defaults", 0, 1}, Case{"from half to double", 0.5f, 2}}) {
        SCOPED_TRACE(c.what);
        GameObject* pop = Make({{"name", "Pop"},
                                {"components",
                                 {{{"type", "PopAnimation"},
                                   {"startScale", c.startScale},
                                   {"scaleValue", c.scaleValue}}}}});
        GameObject* shine =
            Make({{"name", "Shine"}, {"components", {{{"type", "RotateAnimation"}}}}});
        EXPECT_FLOAT_EQ(Scale(pop), 0) << "hidden when it wakes";
        Time::SetTimeScale(0);
        Step();
        EXPECT_FLOAT_EQ(Scale(pop), c.startScale);
        StepSeconds(2);
        EXPECT_FLOAT_EQ(Scale(pop), c.startScale) << "a paused game holds the pop";
        // At the -75 degrees a second measured in the reward test, 2 s give about -150, well past
        // the limit.
        EXPECT_LT(shine->transform().localRotation(), -100) << "the real-time shine turned on";

        Time::SetTimeScale(1);
        // Game time starts counting only here, as the steps before ran at scale 0; the samples
        // fall at 0.35, 0.58 and 0.94 s.
        StepSeconds(0.35f);
        EXPECT_FLOAT_EQ(Scale(pop), c.startScale) << "0.4 s before it grows";
        StepSeconds(0.23f);  // 0.58 s: the grow nearly done
        EXPECT_NEAR(Scale(pop), 1.1f * c.scaleValue, 0.03f * c.scaleValue);
        StepSeconds(0.36f);  // and settles 0.3 s after 0.6 s
        EXPECT_NEAR(Scale(pop), c.scaleValue, 1e-4f);
        World::Get().Destroy(pop);
        World::Get().Destroy(shine);
        Step();
    }
}

// The samples are placed just before and just after each expected start. The first swing begins at
// 10 s and the next at 10 + 11 = 21 s, so 20.92 s must find the bell at rest and 21.12 s must find
// it moving.
TEST_F(UiEffectsTest, AShakeFirstMovesAfterTenSecondsThenEveryEleven) {
    GameObject* bell = Make({{"name", "Bell"}, {"components", {{{"type", "ShakeAnimation"}}}}});
    auto angle = [&] { return bell->transform().localRotation(); };
    Step();
    StepSeconds(9.95f);
    EXPECT_FLOAT_EQ(angle(), 0);
    StepSeconds(0.22f);  // 10.17 s: swinging to 15
    EXPECT_GT(angle(), 10);
    StepSeconds(0.2f);  // 10.37 s: on its way to -12
    EXPECT_LT(angle(), 0);
    StepSeconds(0.7f);  // 11.07 s: at rest
    EXPECT_FLOAT_EQ(angle(), 0);
    StepSeconds(9.85f);  // 20.92 s
    EXPECT_FLOAT_EQ(angle(), 0);
    StepSeconds(0.2f);  // 21.12 s
    EXPECT_GT(angle(), 5) << "the second shake, 11 s after the first";

    // It follows game time.
    Time::SetTimeScale(0);
    // Taken in mid-swing, where a shake running on real time would show a different angle a second
    // later.
    float held = angle();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(angle(), held);
}

// SetUp takes the first step here, so the panel has already woken and stored its x of 50 as the
// origin. The expected positions follow from that: out at 50 + 230 = 280, overshoot at 50 - 30 =
// 20, swing back to 50 + 30 / 3 = 60, and rest at 50.
class BounceTest : public UiEffectsTest {
protected:
    void SetUp() override {
        UiEffectsTest::SetUp();
        GameObject* panel = Make({{"name", "Panel"},
                                  {"rect", {{"anchoredPosition", {50, 0}}, {"size", {300, 100}}}},
                                  {"components", {{{"type", "BounceRightAnim"}}}}},
                                 Page());
        anim = panel->GetComponent<BounceRightAnim>();
        rect = panel->GetComponent<RectTransform>();
        Step();
    }
    float X() const { return rect->anchoredPosition().x; }
    BounceRightAnim* anim = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(BounceTest, ShowBouncesBackToWhereItWokeAndCallsBack) {
    EXPECT_FLOAT_EQ(anim->originX, 50);
    int shown = 0;
    anim->Show([&] { ++shown; });
    // The panel jumps out to about 280 and comes in from there, slowly at first, so it is still
    // beyond 250 after 0.08 s.
    StepSeconds(0.08f);
    EXPECT_GT(X(), 250) << "out by the length first";
    EXPECT_LE(X(), 280);
    StepSeconds(0.42f);  // 0.5 s: the overshoot, origin - distance
    EXPECT_NEAR(X(), 20, 1);
    StepSeconds(0.2f);  // 0.7 s: origin + distance / 3
    EXPECT_NEAR(X(), 60, 1);
    // Passing the origin on the way does not count as shown; the callback waits for the last leg
    // to end.
    EXPECT_EQ(shown, 0);
    StepSeconds(0.22f);  // 0.92 s
    EXPECT_FLOAT_EQ(X(), 50);
    EXPECT_EQ(shown, 1);
}

TEST_F(BounceTest, DismissSlidesOutAndEachCallStopsTheLast) {
    int shown = 0, dismissed = 0;
    anim->Show([&] { ++shown; });
    StepSeconds(0.3f);
    // Cuts the show short at 0.3 s of its roughly 0.9 s. The extra second below gives a show that
    // was still running time to call back or pull the panel in again.
    anim->Dismiss([&] { ++dismissed; });
    StepSeconds(0.22f);
    EXPECT_FLOAT_EQ(X(), 280);
    EXPECT_EQ(dismissed, 1);
    StepSeconds(1);
    EXPECT_EQ(shown, 0) << "the show was stopped, not finished";
    EXPECT_FLOAT_EQ(X(), 280);

    // Both calls must accept an empty callback, and dismissing a panel that is already out must
    // leave it at 280.
    anim->Dismiss();  // without an action
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(X(), 280);
    anim->Show(nullptr);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(X(), 50);
}

// The button's own scale is 2, so a swell of a tenth reads 2.2. An effect that set a fixed 1.1, or
// settled at 1 instead of the starting scale, would fail.
TEST_F(UiEffectsTest, APressSwellsTheButtonOnRealTimeAndLiftingOrSlidingOffSettlesIt) {
    Transform* page = Page();
    GameObject* button =
        Make({{"name", "Button"},
              {"rect", {{"size", {300, 200}}, {"scale", 2}}},
              {"components", {{{"type", "Image"}}, {{"type", "ScaleOnPressedEffect"}}}}},
             page);
    Time::SetTimeScale(0);  // press feedback also works under a paused dialog
    Step();
    // Both ways of ending a press run on the same button, so the first pass must leave it settled
    // at 2 for the second.
    for (bool slideOff : {false, true}) {
        SCOPED_TRACE(slideOff ? "sliding off" : "lifting");
        // The test relies on (540, 960) hitting the button and (540, 200) missing it.
        TouchDown(540, 960);
        StepSeconds(0.05f);
        EXPECT_GT(Scale(button), 2.02f);
        EXPECT_LT(Scale(button), 2.2f);
        StepSeconds(0.1f);
        EXPECT_NEAR(Scale(button), 2.2f, 1e-4f);
        if (slideOff) {
            TouchMove(540, 200);
            StepSeconds(0.15f);
            EXPECT_NEAR(Scale(button), 2, 1e-4f) << "back while the finger is still down";
            TouchUp(540, 200);
        } else {
            TouchUp(540, 960);
            StepSeconds(0.15f);
            EXPECT_NEAR(Scale(button), 2, 1e-4f);
        }
        // Nothing may move the button again after the finger is up, in particular not the late
        // lift that follows a slide off.
        StepSeconds(0.2f);
        EXPECT_NEAR(Scale(button), 2, 1e-4f);
    }
}

// The rise ends at 1.6 s and the fade at 0.6 + 1 = 1.6 s, so the last sample, at about 1.65 s,
// sees both finished. At time scale 0 the fade's delay never runs out and the alpha stays 1, while
// the rise still arrives.
TEST_F(UiEffectsTest, APlusNumberRisesOnRealTimeAndFadesOnGameTime) {
    struct Case {
        const char* what;
        float timeScale;
        float alphaAfter;
    };
    for (Case c : {Case{"playing", 1, 0}, Case{"paused", 0, 1}}) {
        SCOPED_TRACE(c.what);
        Time::SetTimeScale(c.timeScale);
        // The effect sits on the parent and gets the text through its number field; only the child
        // is moved and faded.
        GameObject* plus =
            Make({{"name", "Plus"},
                  {"components", {{{"type", "TextPlusAnim"}, {"number", "@Number:Text"}}}},
                  {"children",
                   {{{"name", "Number"},
                     {"rect", {{"size", {200, 100}}}},
                     {"components", {{{"type", "Text"}, {"text", "+5"}}}}}}}},
                 Page());
        Text* number = plus->FindChild("Number")->GetComponent<Text>();
        Step();
        StepSeconds(0.55f);
        EXPECT_FLOAT_EQ(number->color.a, 1) << "the fade waits 0.6 s";
        StepSeconds(1.1f);
        EXPECT_NEAR(number->transform().localPosition().y, 300, 0.5f);
        EXPECT_NEAR(number->color.a, c.alphaAfter, 1e-4f);
        EXPECT_TRUE(plus->activeSelf()) << "it stays where it ends";
    }
}

// While the alpha goes from 0 up to nearly 1 and back, the scale grows from 1 to 1.5 and y climbs
// from 2 to 2.5. Both ends are checked, then one more second shows that nothing repeats.
TEST_F(UiEffectsTest, AFadeScaleAwaySwellsRisesAndFlashesOnceOnGameTime) {
    GameObject* puff =
        Make({{"name", "Puff"},
              {"transform", {{"position", {1, 2}}}},
              {"components", {{{"type", "SpriteRenderer"}}, {{"type", "FadeScaleAway"}}}}});
    auto* sprite = puff->GetComponent<SpriteRenderer>();
    Time::SetTimeScale(0);  // on game time: nothing moves while play is stopped
    Step();
    EXPECT_FLOAT_EQ(sprite->color.a, 0) << "invisible at the start";
    StepSeconds(1);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FLOAT_EQ(Scale(puff), 1);
    Time::SetTimeScale(1);
    // 0.28 s falls near the peak of the flash, and 0.28 + 0.62 = 0.9 s falls after its end.
    StepSeconds(0.28f);
    EXPECT_GT(sprite->color.a, 0.9f);
    StepSeconds(0.62f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_NEAR(Scale(puff), 1.5f, 1e-4f);
    EXPECT_NEAR(puff->transform().position().y, 2.5f, 1e-4f);
    StepSeconds(1);
    EXPECT_NEAR(puff->transform().position().y, 2.5f, 1e-4f);
}

TEST_F(UiEffectsTest, PausedTimeParticlesMoveOnRealTimeOnlyWhilePlayIsStopped) {
    // A duration of 1000 s and a lifetime of 100 s outlast the test, so no particle dies and the
    // count grows with the simulated time alone.
    auto sparks = [&](bool unscaled) {
        nlohmann::json components = {{{"type", "ParticleSystem"},
                                      {"duration", 1000},
                                      {"startLifetime", 100},
                                      {"rateOverTime", 5}}};
        if (unscaled) components.push_back({{"type", "UnscaledTimeParticle"}});
        return Make({{"name", "Sparks"}, {"components", components}})
            ->GetComponent<ParticleSystem>();
    };
    ParticleSystem* kept = sparks(true);
    ParticleSystem* plain = sparks(false);
    Step();
    struct Phase {
        const char* what;
        float timeScale;
        float keptGain, plainGain;  // system seconds per real second
    };
    // A scale of 0.005 is under kStoppedBelow (0.01), so the kept system is still stepped by hand
    // and gains a full second. At 0.5 it is back on its own clock and gains half a second, like
    // the plain one.
    for (Phase p : {Phase{"stopped", 0, 1, 0}, Phase{"nearly stopped", 0.005f, 1, 0.005f},
                    Phase{"slow motion", 0.5f, 0.5f, 0.5f}, Phase{"stopped again", 0, 1, 0},
                    Phase{"playing again", 1, 1, 1}}) {
        SCOPED_TRACE(p.what);
        Time::SetTimeScale(p.timeScale);
        // The kept system changes between hand stepping and its own clock in this frame, so the
        // frame is left out of the measured second.
        Step();  // the change of clock settles
        float kept0 = kept->time(), plain0 = plain->time();
        StepSeconds(1);
        EXPECT_NEAR(kept->time() - kept0, p.keptGain, 0.05f);
        EXPECT_NEAR(plain->time() - plain0, p.plainGain, 0.05f);
    }
    // Over the five phases the kept system gains about 4.5 s and the plain one about 1.5 s; at 5
    // particles a second that is roughly 22 against 7.
    EXPECT_GT(kept->particleCount(), plain->particleCount());
    EXPECT_TRUE(kept->isPlaying()) << "back on its own clock once play goes on";
}

}  // namespace
}  // namespace bm
