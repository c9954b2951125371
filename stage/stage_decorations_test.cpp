// The stage's reactions and decorations: crowd cheers, the high song, shaking, the older lights
// frame with its spotlights, and the flying pig's flight.

#include <gtest/gtest.h>

#include "data/c_player_prefs.h"
#include "data/pref_keys.h"
#include "engine/animator/animator.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "stage/flappy_surprise.h"
#include "stage/spot_light.h"
#include "stage/stage_controller.h"
#include "stage/stage_lights_frame_controller.h"
#include "stage/testing/stage_fixture.h"

namespace bm {
namespace {

// Plays the stage through its public surface: a test loads the scene, raises events by name, steps
// the clock and reads the result from the controller's accessors or from scene objects. The launch
// count must be stored before the game starts, so SetUp keeps that order. The older lights frame
// is built by hand and driven through SetLights directly, with the stage passed in. The pig's test
// needs no stage scene, only a panel and the pig. Timed checks are placed around the deadlines, so
// changing a delay in the controller can mean moving the steps here.
class StageDecorationsTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Not the very first launch: the guide video would hold the stage's clock.
        CPlayerPrefs::SetInt(PrefKeys::UsLaunchCount, 1);
        StartGame();
    }
    StageController* Open() {
        EXPECT_TRUE(LoadScene("Stage"));
        Step();
        return GameObject::Find("Stage")->GetComponent<StageController>();
    }
    static void Raise(const char* name) { Reg::Get().EventDispatcher.DispatchEvent(name); }
    static float CrowdSpeed(StageController* stage) {
        return stage->crowd(2)->GetComponentInChildren<Animator>()->speed;
    }
};

TEST_F(StageDecorationsTest, CrowdCheersUntilThreeAndAHalfSecondsAfterTheLastCheer) {
    StageController* stage = Open();
    ASSERT_NE(stage->crowd(2), nullptr);
    const float rest = CrowdSpeed(stage);
    const float restY = stage->crowd(2)->transform().localPosition().y;
    EXPECT_FLOAT_EQ(rest, 0.8f);
    Raise(EventName::STAGE_TOUCH_COUNT_UP);
    // The speed changes within the event itself, 0.8 to 1.48, while the height is tweened over 0.8
    // s and can be checked only after the step below.
    EXPECT_FLOAT_EQ(CrowdSpeed(stage), rest * StageController::CROWDS_SPEED_SCALE);
    EXPECT_TRUE(stage->shaking());
    StepSeconds(1);
    // The factor 0.88 is 1 - CROWDS_MOVE_UP.
    EXPECT_NEAR(stage->crowd(2)->transform().localPosition().y, restY * 0.88f, 1e-3f);
    EXPECT_FALSE(stage->shaking());
    StepSeconds(1);
    Raise(EventName::STAGE_TOUCH_COUNT_UP);  // two seconds after the first
    StepSeconds(3);                          // 5 s after the first, 3 s after the second
    // The first cheer's check has already run at 3.5 s and must have left the crowd alone, because
    // the second cheer was only 1.5 s old.
    EXPECT_FLOAT_EQ(CrowdSpeed(stage), rest * StageController::CROWDS_SPEED_SCALE);
    // This reaches 6.5 s: the second cheer's check ran at 5.5 s and the 0.8 s tween back to rest
    // has ended.
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(CrowdSpeed(stage), rest);
    EXPECT_NEAR(stage->crowd(2)->transform().localPosition().y, restY, 1e-3f);
}

TEST_F(StageDecorationsTest, TheTouchReachedEffectsVibrateThePhoneOnceAndACheerDoesNot) {
    Open();
    auto vibrations = [this] { return CallsOf("performHapticFeedback").size(); };
    // Calls are compared with this starting count, so vibrations made while the scene opened do
    // not matter.
    const size_t before = vibrations();
    Raise(EventName::STAGE_TOUCH_COUNT_UP);
    EXPECT_EQ(vibrations(), before);
    Raise(EventName::STAGE_TOUCH_COUNT_REACH_1);
    EXPECT_EQ(vibrations(), before + 1);
    // Leaves time for a delayed second vibration to show up if the effects ever caused one.
    StepSeconds(0.5f);
    EXPECT_EQ(vibrations(), before + 1);
}

TEST_F(StageDecorationsTest, HighSongLastsTwentyGameSecondsAfterTheLastCheer) {
    StageController* stage = Open();
    EXPECT_FALSE(stage->songIsHigh());
    Raise(EventName::STAGE_TOUCH_COUNT_REACH_1);
    EXPECT_TRUE(stage->songIsHigh());
    EXPECT_TRUE(GameObject::Find("Stage/FireLeft"));
    StepSeconds(2.5f);
    // The fire is switched off rather than destroyed, so this check relies on Find passing over
    // inactive objects.
    EXPECT_FALSE(GameObject::Find("Stage/FireLeft"));  // the fire columns burn 2.3 s
    StepSeconds(7.5f);
    // Ten seconds in, this cheer moves the end of the high song from 20 to 30 s.
    Raise(EventName::STAGE_TOUCH_COUNT_REACH_1);
    StepSeconds(15);  // 25 s after the first cheer
    EXPECT_TRUE(stage->songIsHigh());
    Time::SetTimeScale(0);  // a modal dialog holds the song's clock
    // Five game seconds are still left here. If the song ran on real time, these ten seconds would
    // end it.
    StepSeconds(10);
    EXPECT_TRUE(stage->songIsHigh());
    Time::SetTimeScale(1);
    // The remaining five seconds pass, with 0.2 s to spare for the timer to fire.
    StepSeconds(5.2f);
    EXPECT_FALSE(stage->songIsHigh());
}

// An older lights frame with three spotlights of three beams, each hanging from its pivot.
class OlderLightsFrameTest : public StageDecorationsTest {
protected:
    // Builds the smallest frame SetLights can work on: two floor light holders, and three
    // spotlights that each have a pivot, a projector and three beams. The first holder goes into
    // floorLightsPs1 because that is still empty, the second into floorLightsPs2.
    StageLightsFrameController* MakeFrame() {
        GameObject* frame = GameObject::Create("OldFrame");
        auto* lights = frame->AddComponent<StageLightsFrameController>();
        for (const char* holder : {"Floor1", "Floor2"}) {
            GameObject* h = GameObject::Create(holder);
            h->transform().SetParent(&frame->transform(), false);
            (lights->floorLightsPs1 ? lights->floorLightsPs2 : lights->floorLightsPs1) = h;
        }
        for (int s = 0; s < 3; ++s) {
            GameObject* spot = GameObject::Create("Spot" + std::to_string(s));
            spot->transform().SetParent(&frame->transform(), false);
            auto* light = spot->AddComponent<SpotLight>();
            GameObject* pivot = GameObject::Create("Pivot");
            pivot->transform().SetParent(&spot->transform(), false);
            light->rotationPivot = pivot->AddComponent<RotationPivot>();
            GameObject* projector = GameObject::Create("Projector");
            projector->transform().SetParent(&spot->transform(), false);
            projector->AddComponent<SpriteRenderer>();
            light->projector = projector;
            light->projectorImages = {"Images/stage/projector_1", "Images/stage/projector_2"};
            for (int b = 0; b < 3; ++b) {
                GameObject* beam = GameObject::Create("Beam" + std::to_string(b));
                beam->transform().SetParent(&spot->transform(), false);
                beam->AddComponent<SpriteRenderer>();
                // Only the first beam starts lit, so a second beam found active later must have
                // been opened by SetLights.
                beam->SetActive(b == 0);
                light->beamArray.push_back(beam);
            }
            // The pivot needs a beam as its target, so this has to wait until the beams exist.
            light->rotationPivot->target = light->beamArray[0];
            lights->lightsArray.push_back(light);
        }
        return lights;
    }
    static float PivotAngle(StageLightsFrameController* f, int spot) {
        return f->lightsArray[static_cast<size_t>(spot)]->rotationPivot->transform().rotation();
    }
};

TEST_F(OlderLightsFrameTest, SpotlightsOpenSweepAndColourByTheLightLevel) {
    StageController* stage = Open();
    StageLightsFrameController* frame = MakeFrame();
    // Light level 0: the older frame still takes the first floor light, the newer one none.
    frame->SetLights(stage, 0);
    Step();
    ASSERT_EQ(frame->floorLightsPs1->transform().childCount(), 1);
    EXPECT_EQ(frame->floorLightsPs1->transform().GetChild(0)->gameObject()->name(), "FloorLight");

    frame->SetLights(stage, 1);
    // A second passes first, so that a sweep started by mistake would have moved the pivot away
    // from 0.
    StepSeconds(1);
    EXPECT_FALSE(frame->lightsArray[1]->gameObject()->activeSelf());
    EXPECT_FALSE(frame->lightsArray[2]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(PivotAngle(frame, 0), 0);  // no sweep at level 1

    frame->SetLights(stage, 2);
    EXPECT_TRUE(frame->lightsArray[1]->gameObject()->activeSelf());
    EXPECT_TRUE(frame->lightsArray[0]->beamArray[1]->activeSelf());
    EXPECT_FALSE(frame->lightsArray[0]->beamArray[2]->activeSelf());
    // The outer spotlights take mirrored starting angles at once, before any step.
    EXPECT_FLOAT_EQ(PivotAngle(frame, 1), -16);
    EXPECT_FLOAT_EQ(PivotAngle(frame, 2), 16);
    // Stops partway through the sweep, to tell a gradual turn from a jump to the far angle.
    StepSeconds(0.55f);
    float moving = PivotAngle(frame, 1);
    EXPECT_GT(moving, -16);
    StepSeconds(2);
    EXPECT_FLOAT_EQ(PivotAngle(frame, 1), 16);  // swept once and stopped
    EXPECT_FLOAT_EQ(PivotAngle(frame, 2), -16);

    // Taken before level 3, which lowers the third beam by 0.2 from wherever it stands.
    Vec3 beamAt = frame->lightsArray[0]->beamArray[2]->transform().localPosition();
    frame->SetLights(stage, 3);
    EXPECT_NEAR(frame->lightsArray[0]->beamArray[2]->transform().localPosition().y, beamAt.y - 0.2f,
                1e-4f);
    auto colour = [&](int spot, int beam) {
        return frame->lightsArray[static_cast<size_t>(spot)]
            ->beamArray[static_cast<size_t>(beam)]
            ->GetComponent<SpriteRenderer>()
            ->color;
    };
    // Full blue means this beam is untinted, while spotlight 1 is already tinted from its first
    // beam. The tints are compared as bytes over 255, so 0xB7 is about 0.718 and 0xAA about 0.667.
    EXPECT_FLOAT_EQ(colour(0, 1).b, 1);  // spotlight 0 colours from its third beam
    EXPECT_NEAR(colour(0, 2).b, 0xB7 / 255.0f, 1e-4f);
    EXPECT_NEAR(colour(1, 0).r, 1, 1e-4f);
    EXPECT_NEAR(colour(1, 0).b, 0xAA / 255.0f, 1e-4f);
    EXPECT_FLOAT_EQ(colour(1, 0).a, 0.6f);
    EXPECT_EQ(frame->lightsArray[0]->projector->GetComponent<SpriteRenderer>()->sprite,
              "Images/stage/projector_2");  // beyond the list: the last projector
}

TEST_F(StageDecorationsTest, PigEntersFromTheRightAndTurnsBackBeyondTheLeftEdge) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* pig = GameObject::Create("Pig");
    pig->transform().SetParent(&panel->transform(), false);
    // The height of 300 is the base line that the climb is measured from below.
    pig->transform().SetLocalPosition({0, 300, 0});
    pig->AddComponent<FlappySurprise>();
    Step();
    // The tolerance of 5 covers the little the pig may already have flown in the first step.
    EXPECT_NEAR(pig->transform().localPosition().x, 540, 5);  // half the canvas width
    StepSeconds(1);
    float x = pig->transform().localPosition().x;
    EXPECT_LT(x, 540);
    float highest = 0;
    bool turned = false;
    // Steps until the turn, but gives up after 1200 steps so that a pig that never turns fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 60 * 20 && !turned; ++frame) {
        Step();
        highest = std::max(highest, pig->transform().localPosition().y - 300);
        // A negative x scale mirrors the pig, which marks the turn.
        turned = pig->transform().localScale().x < 0;
    }
    EXPECT_TRUE(turned);
    EXPECT_LE(pig->transform().localPosition().x, -440);
    EXPECT_GT(highest, 120);  // the bobbing path climbs toward +230
    // Taken right after the turn, so a larger x one second later proves that the flight reversed
    // and not just the picture.
    float before = pig->transform().localPosition().x;
    StepSeconds(1);
    EXPECT_GT(pig->transform().localPosition().x, before);  // flying right again
}

}  // namespace
}  // namespace bm
