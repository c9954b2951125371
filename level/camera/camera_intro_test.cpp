// The level's framing and intro: a scrolling level's camera stands still, pans to the stop
// marker with a growing step and then holds on the ball, vertically below it; the level
// number fades in and out; a level entered forward slides in over the last page; the goal's
// spotlight opens and goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "level/ball.h"
#include "level/camera/camera_smoothly_move.h"
#include "level/camera/follow_ball.h"
#include "level/camera/level_scene_mask_anim.h"
#include "level/game_controller.h"
#include "level/testing/object_scene.h"

namespace bm {
namespace {

class CameraIntroTest : public ObjectSceneFixture {
protected:
    static Vec3 CameraAt() { return Camera::main()->transform().position(); }
    static GameObject* Marker(const char* name, Vec2 at) {
        GameObject* m = GameObject::Create(name);
        m->transform().SetPosition(Vec3(at));
        return m;
    }
};

TEST_F(CameraIntroTest, AVerticalLevelPansToItsStopMarkerThenHoldsTheCameraBelowTheBall) {
    GameController* c = GameController::Instance();
    c->gameMode = GameMode::ContinuousVertical;
    c->moveCameraStart = Marker("CamStart", {3, 2});
    c->moveCameraStop = Marker("CamStop", {-2, -8});
    c->StartCamera();
    EXPECT_EQ(CameraAt(), Vec3(0, 2, -10)) << "at the start marker's y, x 0, its own z";
    EXPECT_TRUE(c->IsCameraMoving());
    StepsFor(0.58f);
    EXPECT_FLOAT_EQ(CameraAt().y, 2) << "still for 0.6 s";
    // Past the stillness each frame's step is at most 0.4 x the time spent moving.
    float last = CameraAt().y;
    float moving = 0;
    for (int i = 0; i < 40 && c->IsCameraMoving(); ++i) {
        Steps(1);
        float y = CameraAt().y;
        if (y != last) moving += 0.02f;
        EXPECT_LE(last - y, 0.4f * moving + 1e-4f);
        last = y;
    }
    StepsFor(8);
    EXPECT_FALSE(c->IsCameraMoving());
    // Following now: 3.2 below the ball on a 9:16 screen, never sideways.
    Vec3 ball = Ball::Instance()->transform().position();
    EXPECT_NEAR(CameraAt().y, ball.y - 3.2f, 1e-3f);
    EXPECT_FLOAT_EQ(CameraAt().x, 0);
    WakeBallAt({2, 3});
    StepsFor(0.3f);
    ball = Ball::Instance()->transform().position();
    EXPECT_NEAR(CameraAt().y, ball.y - 3.2f, 1e-3f);
    EXPECT_FLOAT_EQ(CameraAt().x, 0);
    EXPECT_FLOAT_EQ(CameraAt().z, -10);
    // The end of the attempt leaves the camera where it is.
    c->StopFlollowing();
    Vec3 held = CameraAt();
    StepsFor(0.5f);
    EXPECT_EQ(CameraAt(), held);
}

TEST_F(CameraIntroTest, AScrollingLevelWithoutMarkersFollowsTheBallAtOnceOnBothAxes) {
    GameController* c = GameController::Instance();
    c->gameMode = GameMode::Continuous;
    c->StartCamera();
    EXPECT_FALSE(c->IsCameraMoving());
    WakeBallAt({2, 1});
    StepsFor(0.4f);
    Vec3 ball = Ball::Instance()->transform().position();
    EXPECT_NEAR(CameraAt().x, ball.x, 1e-4f);
    EXPECT_NEAR(CameraAt().y, ball.y, 1e-4f);
}

TEST_F(CameraIntroTest, ANormalLevelNeverMovesTheCamera) {
    GameController* c = GameController::Instance();
    c->moveCameraStart = Marker("CamStart", {3, 2});
    c->moveCameraStop = Marker("CamStop", {-2, -8});
    c->StartCamera();
    WakeBallAt({2, 1});
    StepsFor(1);
    EXPECT_EQ(CameraAt(), Vec3(0, 0, -10));
    EXPECT_EQ(Camera::main()->gameObject()->GetComponent<FollowBall>(), nullptr);
}

TEST_F(CameraIntroTest, TheLevelNumberFadesInAndOutAfterTheIntro) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto text = [&](const char* name) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(&canvas->transform(), false);
        return o->AddComponent<Text>();
    };
    Text* info = text("LevelInfo");
    Text* number = text("LevelText");
    GameController::Instance()->PlayLevelAnim(info, number);
    EXPECT_FLOAT_EQ(info->color.a, 0);
    StepsFor(0.5f);
    EXPECT_LT(number->color.a, 0.05f) << "hidden for half a second";
    StepsFor(0.85f);
    EXPECT_NEAR(info->color.a, 1, 0.01f);
    EXPECT_NEAR(number->color.a, 1, 0.01f);
    StepsFor(1.1f);
    EXPECT_NEAR(info->color.a, 1, 0.01f) << "held for 1.2 s";
    StepsFor(0.9f);
    EXPECT_NEAR(info->color.a, 0, 0.01f) << "gone after 3.3 s";
    EXPECT_NEAR(number->color.a, 0, 0.01f);
}

TEST_F(CameraIntroTest, ALevelEnteredForwardSlidesInOverTheLastPageButARetryDoesNot) {
    auto overlay = [] {
        GameObject* o = GameObject::Create("TransitionCanvas(Clone)");
        o->AddComponent<Canvas>();
        GameObject* shot = GameObject::Create("RawImage");
        shot->transform().SetParent(&o->transform(), false);
        shot->AddComponent<RawImage>();
        DontDestroyOnLoad(o);
        return o;
    };
    Weak<GameObject> first = overlay();
    SceneNavigator::mIsForward = true;
    OpenLevel();
    GameObject* level = GameObject::Find("Level");
    EXPECT_GT(level->transform().position().x, 5) << "shifted right by a screen's worth";
    StepsFor(0.4f);
    EXPECT_NEAR(level->transform().position().x, 0, 1e-4f) << "and back in place";
    EXPECT_FALSE(first) << "the last page's picture went";

    Weak<GameObject> second = overlay();
    SceneNavigator::mIsRefresh = true;
    OpenLevel();
    EXPECT_FLOAT_EQ(GameObject::Find("Level")->transform().position().x, 0);
    EXPECT_FALSE(SceneNavigator::mIsRefresh);
    EXPECT_TRUE(second);
    if (GameObject* o = second.Get()) Destroy(o);
}

TEST_F(CameraIntroTest, TheSpotlightOpensOnTheGoalAndGoes) {
    GameObject* level = GameObject::Find("Level");
    GameObject* portal = GameObject::Create("Portal");
    portal->transform().SetParent(&level->transform(), false);
    GameObject* hud = GameObject::Create("Hud");
    GameObject* shadow = GameObject::Create("ShadowMask");
    GameObject* button = GameObject::Create("HintButton");
    GameObject* bar = GameObject::Create("NavBar");
    bar->transform().SetParent(&hud->transform(), false);
    button->transform().SetParent(&bar->transform(), false);
    shadow->transform().SetParent(&button->transform(), false);
    LevelSceneMaskAnim* mask =
        LevelSceneMaskAnim::SetupMask(&GameController::Instance()->transform(), level, hud);
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(shadow->activeSelf()) << "the hint button's shadow waits";
    Steps(1);
    Transform* star = mask->transform().Find("StarMask");
    Vec3 goal = GameObject::Find("Level/Target")->transform().position();
    EXPECT_EQ(star->position().xy(), goal.xy()) << "the goal, not the portal";
    StepsFor(1.1f);
    EXPECT_NEAR(star->localScale().x, 7.68f, 1e-3f) << "0.8 x the 9.6 size";
    StepsFor(0.2f);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_TRUE(shadow->activeSelf()) << "the shadow that was up is up again";

    // A hint button without its shadow keeps it off: no dimmed button after the spotlight.
    shadow->SetActive(false);
    LevelSceneMaskAnim* again =
        LevelSceneMaskAnim::SetupMask(&GameController::Instance()->transform(), level, hud);
    ASSERT_NE(again, nullptr);
    StepsFor(1.4f);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_FALSE(shadow->activeSelf());

    GameObject* empty = GameObject::Create("Empty");
    EXPECT_EQ(LevelSceneMaskAnim::SetupMask(&empty->transform(), empty, nullptr), nullptr)
        << "nothing to spotlight, no mask";
}

}  // namespace
}  // namespace bm
