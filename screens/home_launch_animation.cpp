// The classic home's title at launch: its two words slide in from both sides, then a ball and
// a star drop onto the logo; the ball rolls off to the finish, where both burst.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/template/template.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/navigation/transition_helper.h"
#include "framework/sound/sound_helper.h"
#include "screens/home_controller.h"

namespace bm {
namespace {

constexpr float kWordOffset = 750;
constexpr float kWordSlide = 0.3f;
constexpr float kFallGravity = 100;
constexpr float kBurstLife = 1;

// A sleeping body does not respond to a new gravity scale, so it is woken first. A missing object
// or body is skipped.
void Drop(GameObject* object) {
    if (!object) return;
    if (auto* body = object->GetComponent<Rigidbody2D>()) {
        body->WakeUp();
        body->SetGravityScale(kFallGravity);
    }
}

}  // namespace

void HomeController::PlayLaunchAnimation() {
    // The letter stays hidden until the words have arrived; OnComplete brings it back.
    if (letterAImage) letterAImage->SetActive(false);
    launchAnim = Sequence::Create();
    // The words begin at their resting places. Each is pushed 750 outward and slid back: a left
    // word at -100 starts from -850 and returns to -100 in 0.3 s. Join runs both slides together.
    for (auto [word, side] :
         {std::pair{titleLeftWordImage.Get(), -1.0f}, std::pair{titleRightWordImage.Get(), 1.0f}}) {
        if (!word) continue;
        Vec2 at = word->anchoredPosition();
        word->SetAnchoredPosition({at.x + side * kWordOffset, at.y});
        launchAnim->Join(Tweens::AnchorPosX(*word, at.x, kWordSlide));
    }
    // The page can be gone when the slide ends, so the callback holds it weakly.
    Weak<HomeController> self(this);
    launchAnim->OnComplete([self] {
        HomeController* page = self.Get();
        if (!page) return;
        if (page->letterAImage) page->letterAImage->SetActive(true);
        // From here physics drives the ball, and HomeBall calls OnLaunchAnimationFinished.
        Drop(page->ballImage.Get());
        Drop(page->starImage.Get());
    });
    launchAnim->SetLink(gameObject());
}

void HomeController::OnLaunchAnimationFinished() {
    // Replaces the blink begun in Start with a fresh one.
    PlayTapButtonAnim();
    GameObject* ball = ballImage.Get();
    GameObject* star = starImage.Get();
    if (ball) ball->SetActive(false);
    if (star) star->SetActive(false);
    Burst(ball, ballParticlePrefab);
    Burst(star, starParticlePrefab);
    SoundHelper::Hit();
}

void HomeController::Burst(GameObject* at, const std::string& prefab) {
    if (!at || prefab.empty()) return;
    Vec3 where = at->transform().position();
    // The trip to the screen and back drops the depth, and z is set to 0 below. With no main
    // camera the world position is used as it is.
    if (Camera* camera = Camera::main()) {
        Vec3 screen = camera->WorldToScreenPoint(where);
        where = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    }
    GameObject* burst = Templates::Instantiate(prefab);
    if (!burst) return;
    burst->transform().SetPosition({where.x, where.y, 0});
    burst->transform().SetRotation(0);
    World::Get().Destroy(burst, kBurstLife);
}

void HomeController::ShowTitleAtRest() {
    if (letterAImage) letterAImage->SetActive(true);
    // With the ball inactive, no collision of it can call OnLaunchAnimationFinished.
    if (ballImage) ballImage->SetActive(false);
    if (starImage) starImage->SetActive(false);
}

void HomeController::SlideIn() {
    GameObject* overlay = GameObject::Find("TransitionCanvas(Clone)");
    GameObject* image = overlay ? overlay->FindChild("RawImage") : nullptr;
    // No screenshot overlay means no transition: the page stays where it is.
    if (!image) return;
    const float width = static_cast<float>(Screen::width());
    const float duration = TransitionHelper::PageTransitionDuration;
    if (GameObject* panel = GameObject::Find("Canvas/Panel")) {
        Transform& t = panel->transform();
        Vec3 at = t.localPosition();
        // With a width of 1080 a panel at 0 starts at -1080 and returns to 0, while the image
        // below moves 1080 to the right in the same time.
        t.SetLocalPosition({at.x - width, at.y, at.z});
        Tweens::LocalMoveX(t, at.x, duration);
    }
    Transform& it = image->transform();
    // The overlay may be destroyed before the slide ends; then nothing is left to remove.
    Weak<GameObject> gone(overlay);
    Tweens::LocalMoveX(it, it.localPosition().x + width, duration)->OnComplete([gone] {
        if (gone) World::Get().Destroy(gone.Get());
    });
}

}  // namespace bm
