// The small widget effects played headless on both clocks: floating notes, fan icons and the
// reward picture's pulse with its particles and shine.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/template/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/effects/add_heart_amin.h"
#include "framework/effects/fade_up_away.h"
#include "framework/effects/reward_image_anim.h"
#include "framework/effects/rotate_animation.h"
#include "framework/testing/framework_fixture.h"

namespace bm {
namespace {

class UiEffectsTest : public FrameworkFixture {
protected:
    void TearDown() override {
        Time::SetTimeScale(1);
        FrameworkFixture::TearDown();
    }

    GameObject* Make(nlohmann::json root, Transform* parent = nullptr) {
        return Templates::Instantiate(Template{"test", std::move(root)}, parent);
    }
    Transform* Page() {
        return &Make({{"name", "Page"},
                      {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
                      {"components", {{{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}}})
                    ->transform();
    }
    static float Y(GameObject* o) { return o->GetComponent<RectTransform>()->anchoredPosition().y; }
    static float Alpha(GameObject* o) { return o->GetComponent<CanvasGroup>()->alpha; }
};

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
        Weak<GameObject> object(note->gameObject());
        EXPECT_EQ(object->GetComponent<Text>()->text, "-50");
        const float y0 = Y(object.Get());
        Step();

        StepSeconds(0.15f);
        EXPECT_FLOAT_EQ(Alpha(object.Get()), 1);  // the fade waits 0.2 s
        StepSeconds(0.55f);
        EXPECT_GT(Y(object.Get()), y0 + 30);
        EXPECT_LT(Y(object.Get()), y0 + 100);
        if (c.fades) {
            EXPECT_GT(Alpha(object.Get()), 0.05f);
            EXPECT_LT(Alpha(object.Get()), 0.95f);
        } else {
            EXPECT_FLOAT_EQ(Alpha(object.Get()), 1);
        }
        StepSeconds(0.45f);
        ASSERT_TRUE(object);
        EXPECT_NEAR(Y(object.Get()), y0 + 100, 1);
        StepSeconds(0.1f);
        EXPECT_FALSE(object) << "gone once the rise ends";
    }
}

TEST_F(UiEffectsTest, FloatingNoteWithoutARectOnlyFadesAndStays) {
    GameObject* note = GameObject::Create("Note");
    note->AddComponent<FadeUpAway>();
    Weak<GameObject> object(note);
    StepSeconds(2);
    ASSERT_TRUE(object);
    EXPECT_FLOAT_EQ(Alpha(note), 0);
    EXPECT_EQ(note->GetComponent<RectTransform>(), nullptr);
}

TEST_F(UiEffectsTest, FloatingNoteWithoutItsTemplateIsLoggedAndNothingShows) {
    UseOwnAssets();
    EXPECT_EQ(FadeUpAway::ShowText(nullptr, "+1"), nullptr);
    EXPECT_TRUE(Logged("Prefabs/FloatText"));
}

TEST_F(UiEffectsTest, FanIconsPopFloatDriftAndGoOnRealTime) {
    Time::SetTimeScale(0);  // the icons play on under a paused dialog
    Transform* page = Page();
    std::vector<Weak<GameObject>> icons;
    for (int i = 0; i < 12; ++i)
        icons.emplace_back(Make({{"name", "Heart"},
                                 {"rect", {{"size", {80, 80}}}},
                                 {"components", {{{"type", "Image"}}, {{"type", "AddHeartAmin"}}}}},
                                page));
    for (auto& icon : icons)
        EXPECT_EQ(icon->GetComponent<RectTransform>()->anchoredPosition(), Vec2{});
    Step();
    for (auto& icon : icons) EXPECT_LT(icon->transform().localScale().x, 0.5f);
    StepSeconds(0.1f);
    for (auto& icon : icons) EXPECT_NEAR(icon->transform().localScale().x, 1, 0.05f);

    StepSeconds(2.9f);  // about 3.02 s in: drift done, rise all but done, faded out
    bool driftsDiffer = false;
    for (auto& icon : icons) {
        ASSERT_TRUE(icon);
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

class RewardImageTest : public UiEffectsTest {
protected:
    void SetUp() override {
        UiEffectsTest::SetUp();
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

TEST_F(RewardImageTest, PulsesTurnsAndSparklesWhilePlayIsPaused) {
    Time::SetTimeScale(0);
    Step();
    EXPECT_TRUE(sparks->activeSelf());
    EXPECT_TRUE(sparks->GetComponent<ParticleSystem>()->isPlaying());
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
    const float midPulse = PictureScale();
    EXPECT_GT(midPulse, 1.02f);
    EXPECT_LT(midPulse, 1.09f);

    anim->StopAnim();
    Step();
    EXPECT_EQ(sparks->GetComponent<ParticleSystem>(), nullptr);
    const float turn = shine->transform().localRotation();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(PictureScale(), midPulse) << "stopped, not run to its end";
    EXPECT_FLOAT_EQ(shine->transform().localRotation(), turn);
    anim->StopAnim();  // a second stop finds nothing left to stop
    Step();
}

TEST_F(RewardImageTest, WithoutParticlesOrShineItOnlyPulses) {
    World::Get().DestroyImmediate(sparks);
    World::Get().DestroyImmediate(shine);
    Step();
    StepSeconds(0.8f);
    EXPECT_NEAR(PictureScale(), 1.1f, 0.01f);
    anim->StopAnim();
    Step();
    EXPECT_NEAR(PictureScale(), 1.1f, 0.01f);
}

}  // namespace
}  // namespace bm
