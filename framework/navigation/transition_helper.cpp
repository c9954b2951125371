/*
 * Runs a scene change as a chain of callbacks. DoTransition creates the overlay and starts a
 * tween; its completion requests the scene and starts a routine, and that routine ends in FadeOut,
 * which destroys the overlay. The overlay is passed along as a weak handle, so a step that finds
 * it gone simply ends the chain.
 */
#include "framework/navigation/transition_helper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "framework/sound/sound_helper.h"

namespace bm {
namespace {

RawImage* ImageOf(GameObject* overlay) {
    GameObject* child = overlay ? overlay->FindChild("RawImage") : nullptr;
    return child ? child->GetComponent<RawImage>() : nullptr;
}

}  // namespace

void TransitionHelper::Fields(FieldReader& f) {
    f("transitionPrefab", transitionPrefab);
}

void TransitionHelper::Awake() {
    instance_ = this;
}

void TransitionHelper::OnDestroy() {
    // A newer helper may have taken the slot in its Awake; clearing only its own entry keeps that
    // one reachable.
    if (instance_.Get() == this) instance_.Reset();
}

bool TransitionHelper::IsTransitionAnimating() {
    return GameObject::Find(kOverlayName) != nullptr;
}

void TransitionHelper::DoTransition(const std::string& sceneName, bool /*forward*/) {
    SoundHelper::SceneTransition();
    GameObject* overlay = Templates::Instantiate(transitionPrefab);
    if (!overlay) {
        // Without its overlay the move still happens, only uncovered.
        Log::Error("transition overlay " + transitionPrefab + " missing; loading " + sceneName +
                   " at once");
        Time::SetTimeScale(1);
        World::Get().LoadScene(sceneName);
        return;
    }
    // IsTransitionAnimating searches for this name, so the overlay counts as a running transition
    // only once it is set.
    overlay->SetName(kOverlayName);
    // Otherwise the load would take the overlay away with the old scene, leaving the new one
    // uncovered.
    DontDestroyOnLoad(overlay);
    RawImage* image = ImageOf(overlay);
    if (image) image->color = Color(0, 0, 0, 0);
    Time::SetTimeScale(1);
    Weak<GameObject> kept = overlay;
    auto loadUnder = [this, kept, sceneName] {
        if (!kept) return;
        if (!World::Get().SceneExists(sceneName)) {
            // Stay on the current scene and give the screen back.
            Log::Error("scene not found: " + sceneName + "; staying on " +
                       World::Get().activeSceneName());
            FadeOut(kept);
            return;
        }
        World::Get().LoadScene(sceneName);
        StartRoutine(WaitForLoad(kept));
    };
    // With nothing to fade, the load starts at once, and FadeOut later destroys the overlay
    // without a tween.
    if (!image) {
        loadUnder();
        return;
    }
    Tweens::Fade(*image, 1, PageTransitionDuration)
        ->SetUnscaledTime()
        .SetLink(overlay)
        .OnComplete(loadUnder);
}

Routine TransitionHelper::WaitForLoad(Weak<GameObject> overlay) {
    // Read once, when the routine starts, so only a load counted after that ends the wait: from 4
    // it waits for 5.
    long before = World::Get().sceneLoadCount();
    co_await WaitUntil([before] { return World::Get().sceneLoadCount() > before; });
    FadeOut(overlay);
}

void TransitionHelper::FadeOut(Weak<GameObject> overlay) {
    GameObject* object = overlay.Get();
    if (!object) return;
    RawImage* image = ImageOf(object);
    if (!image) {
        Destroy(object);
        return;
    }
    Tweens::Fade(*image, 0, PageTransitionDuration)
        ->SetUnscaledTime()
        .SetLink(object)
        .OnComplete([overlay] {
            if (GameObject* o = overlay.Get()) Destroy(o);
        });
}

}  // namespace bm
