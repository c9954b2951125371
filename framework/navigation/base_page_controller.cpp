/*
 * Connects a page to the back key, app pauses and the slides of a page change. A derived page that
 * overrides Awake or Update must call the base version to keep the touch setting and the back key.
 * The slides only start tweens and return at once, so the motion plays out over later frames.
 */
#include "framework/navigation/base_page_controller.h"

#include "data/game_record.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/dialogs/dialog.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/navigation/transition_helper.h"
#include "platform/platform_utils.h"

namespace bm {

void BasePageController::Awake() {
    Input::SetMultiTouchEnabled(false);
}

void BasePageController::Update() {
    if (Input::GetKeyDown(Key::Back)) OnBackPressed();
}

void BasePageController::OnBackPressed() {
    // A dialog that can't be closed also ends the chain here, so the page is not asked.
    if (Dialog::TryCloseDialog()) return;
    if (HandleBackEvent()) return;
    if (World::Get().activeSceneName() == SceneNavigator::HomeSceneName()) {
        // Without a stage in the scene the ceiling reads 0 fans.
        PlatformUtils::RecordNextWelcomeBackMaxFans();
        Application::Quit();
        return;
    }
    SceneNavigator::GoBack();
}

void BasePageController::OnApplicationPause(bool paused) {
    if (paused) GameRecord::Save();
}

void BasePageController::MoveIn(std::string_view path, float distance) {
    GameObject* object = GameObject::Find(path);
    if (!object) return;
    Transform& t = object->transform();
    float x = t.position().x;
    Vec3 from = t.position();
    // With x 2 and distance 5 the object jumps to -3, then slides back to 2.
    from.x -= distance;
    t.SetPosition(from);
    Tweens::MoveX(t, x, TransitionHelper::PageTransitionDuration);
}

bool BasePageController::MoveAwayTransitionImage(float distance) {
    GameObject* canvas = GameObject::Find("TransitionCanvas(Clone)");
    GameObject* image = canvas ? canvas->FindChild("RawImage") : nullptr;
    if (!image) return false;
    Transform& t = image->transform();
    // Held weakly because the overlay may be destroyed before the tween ends.
    Weak<GameObject> kept = canvas;
    Tweens::MoveX(t, t.position().x + distance, TransitionHelper::PageTransitionDuration)
        ->OnKill([kept] {
            if (GameObject* c = kept.Get()) Destroy(c);
        });
    return true;
}

}  // namespace bm
