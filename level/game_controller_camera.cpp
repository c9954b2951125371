// How a level is framed and introduced: scrolling levels pan from a start marker to a stop
// marker and then hold the camera on the ball; a level entered forward slides in over the last
// page's screenshot; the level number fades in and out; a spotlight opens on the goal.
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "level/ball.h"
#include "level/camera/camera_smoothly_move.h"
#include "level/camera/follow_ball.h"
#include "level/camera/level_scene_mask_anim.h"
#include "level/game_controller.h"
#include "level/objects/game_scene_skin.h"
#include "level/objects/stars_manager.h"

namespace bm {
namespace {

// Adds pan and follow components to the main camera and animates a level's entry with tweens.
// StartCamera leads either into a pan whose end callback starts the follower, or straight to the
// follower; cameraPan remembers the pan so that IsCameraMoving can ask it. The entry slides record
// where an object stands, shift it and tween it back, so objects must already be in their final
// places. A missing camera, marker or scene object makes a step fall away or take its fallback.
constexpr float kPanSpeed = 0.4f;

// The axes a scrolling mode follows and where the camera sits against the ball.
template <class Mover>
void ApplyModeSettings(Mover& mover, GameMode mode) {
    Camera* camera = Camera::main();
    // The orthographic size is half the view height, so h is the full height in world units;
    // without a main camera it is 2 * 9.6 = 19.2.
    float h = 2 * (camera ? camera->orthographicSize() : 9.6f);
    switch (mode) {
        case GameMode::ContinuousVertical:
            mover.SetIsMoveX(false);
            mover.SetIsMoveY(true);
            // A taller view lowers the offset: at h = 19.2 it is 1.6 - 4.8 = -3.2.
            mover.SetMoveOffset(0, 1.6f - h * 0.25f);
            break;
        case GameMode::ContinuousHorizontal:
            mover.SetIsMoveX(true);
            mover.SetIsMoveY(false);
            mover.SetMoveOffset(0, 0);
            break;
        default:
            mover.SetIsMoveX(true);
            mover.SetIsMoveY(true);
            mover.SetMoveOffset(0, 0);
            break;
    }
}

// With x = 2 and a shift of 10 the object jumps to 12 and slides back to 2. A second call during
// the slide would take the displaced x for the resting place.
void SlideBackFrom(Transform& t, float shift) {
    Vec3 at = t.position();
    t.SetPosition({at.x + shift, at.y, at.z});
    Tweens::MoveX(t, at.x, TransitionHelper::PageTransitionDuration);
}

}  // namespace

void GameController::StartCamera() {
    if (!IsUnlimitedMapMode(gameMode)) return;
    GameObject* start = moveCameraStart.Get();
    GameObject* stop = moveCameraStop.Get();
    Ball* ball = Ball::Instance();
    GameObject* ballObject = ball ? ball->gameObject() : nullptr;
    if (start && stop) {
        // The callback runs when the pan ends, by which time the controller or the ball may be
        // gone; weak handles then read as null and nothing is followed.
        Weak<GameController> self = this;
        Weak<GameObject> followed = ballObject;
        StartMovingCam(start, stop, kPanSpeed, [self, followed] {
            if (GameController* c = self.Get()) c->StartFollowingBall(followed.Get());
        });
    } else {
        StartFollowingBall(ballObject);
    }
}

void GameController::StartMovingCam(GameObject* from, GameObject* to, float speed,
                                    std::function<void()> onStop) {
    Camera* camera = Camera::main();
    // Without a camera onStop is dropped uncalled, so no following starts either.
    if (!camera) return;
    auto* pan = camera->gameObject()->AddComponent<CameraSmoothlyMove>();
    ApplyModeSettings(*pan, gameMode);
    pan->StartMoving(from, to, speed, std::move(onStop));
    cameraPan = pan;
}

void GameController::StartFollowingBall(GameObject* ball) {
    Camera* camera = Camera::main();
    if (!camera || !ball) return;
    auto* follower = camera->gameObject()->AddComponent<FollowBall>();
    ApplyModeSettings(*follower, gameMode);
    follower->StartFollowing(ball);
}

void GameController::StopFlollowing() {
    Camera* camera = Camera::main();
    if (!camera) return;
    // StartFollowingBall adds a new component on each call, so the camera can carry several
    // followers and one lookup would not be enough.
    for (FollowBall* follower : camera->gameObject()->GetComponents<FollowBall>())
        follower->StopFollowing();
}

bool GameController::IsCameraMoving() const {
    CameraSmoothlyMove* pan = cameraPan.Get();
    return pan && pan->IsMoving();
}

void GameController::SlideIn() {
    GameObject* overlay = GameObject::Find("TransitionCanvas(Clone)");
    GameObject* shot = overlay ? overlay->FindChild("RawImage") : nullptr;
    if (!shot || !shot->GetComponent<RawImage>()) return;
    // HUD parts shift by the width in pixels, world objects by a hundredth of it in whole units:
    // 1080 gives 1080 and 10, 1125 gives 1125 and 11.
    const float w = static_cast<float>(Screen::width());
    GameObject* back = GameObject::Find("Background(Clone)");
    if (!back) back = background.Get();
    for (GameObject* o : {GameObject::Find("Level"), back})
        if (o) SlideBackFrom(o->transform(), static_cast<float>(Screen::width() / 100));
    if (GameObject* ui = levelUI.Get())
        for (Transform* child : ui->transform().children()) SlideBackFrom(*child, w);
    if (Text* ink = inkText.Get()) SlideBackFrom(ink->transform(), w);
    MoveAwayTransitionImage(-w);
}

void GameController::PlayLevelAnim(Text* info, Text* number) {
    // An earlier run would go on writing the same labels' alpha, so it is ended first.
    if (levelInfoSequence) levelInfoSequence->Kill();
    levelInfoSequence = Sequence::Create();
    for (Text* t : {info, number}) {
        if (!t) continue;
        t->color = t->color.WithAlpha(0);
        // Visible from 1.3 s, after the fade that starts at 0.5 s, until 2.5 s; gone at 3.3 s.
        levelInfoSequence->Insert(0.5f, Tweens::Fade(*t, 1, 0.8f));
        levelInfoSequence->Insert(2.5f, Tweens::Fade(*t, 0, 0.8f));
    }
    levelInfoSequence->SetUnscaledTime().SetLink(gameObject());
}

void GameController::SetScenesMask() {
    if (SceneNavigator::mIsChallenge) return;
    if (GameObject* level = GameObject::Find("Level"))
        LevelSceneMaskAnim::SetupMask(&transform(), level, levelUI.Get());
}

void GameController::AddSceneSkin() {
    // The check keeps repeated calls from stacking a second skin component.
    if (!gameObject()->GetComponent<GameSceneSkin>()) gameObject()->AddComponent<GameSceneSkin>();
}

void GameController::UpdateStar() {
    if (levelInfo && levelInfo->PassRate > 0 && !SceneNavigator::mIsChallenge)
        StarsManager::Instance().SetupStarEffect(targetStar.Get(), StarType::Halo);
}

}  // namespace bm
