/*
 * Holds three reactions to the win, each hooked to the event by StoryProp, which has OnGameWin
 * called. Between them the figures set animator parameters, swap a sprite by name and show or hide
 * lists of objects. Parts are optional: a lost object, a missing Animator or an empty sprite name
 * just leaves that piece of the reaction out. StickmanHit also hears a second event, for its
 * ending.
 */
#include "level/story/stickman_props.h"

#include "engine/animator/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/template/field_reader.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"
#include "framework/timer.h"

namespace bm {
namespace {

constexpr float kWakeUpDelay = 0.1f;

void SetAllShown(const std::vector<Weak<GameObject>>& objects, bool shown) {
    for (const Weak<GameObject>& o : objects)
        if (GameObject* object = o.Get()) object->SetActive(shown);
}

}  // namespace

void StickmanHit::Fields(FieldReader& f) {
    f("disableOnHitObjects", disableOnHitObjects);
}

// StoryProp calls this with true in Start and false in OnDestroy, so the add and the remove must
// name the same event and method.
void StickmanHit::Listen(bool on) {
    AppEventDispatcher& bus = Reg::Get().EventDispatcher;
    if (on)
        bus.AddEventListener(EventName::EVENT_SHOW_ENDING, this, &StickmanHit::OnPlayEnding);
    else
        bus.RemoveEventListener(EventName::EVENT_SHOW_ENDING, this, &StickmanHit::OnPlayEnding);
}

void StickmanHit::OnGameWin(const AppEvent<>&) {
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger("hit");
    SetAllShown(disableOnHitObjects, false);
}

void StickmanHit::OnPlayEnding(const AppEvent<>&) {
    if (auto* animator = gameObject()->GetComponent<Animator>()) animator->SetTrigger("end");
}

void StickmanFrighten::Fields(FieldReader& f) {
    f("spriteRenderer", spriteRenderer)("activeOnFinish", activeOnFinish)(
        "disableOnFinish", disableOnFinish)("frightenSprite", frightenSprite)("turnsRight",
                                                                              turnsRight);
}

void StickmanFrighten::Start() {
    // The base adds the win listener; without this call the figure would never react.
    StoryProp::Start();
    if (turnsRight)
        if (auto* animator = gameObject()->GetComponent<Animator>())
            animator->SetBool("turnsRight", true);
}

void StickmanFrighten::OnGameWin(const AppEvent<>&) {
    if (SpriteRenderer* renderer = spriteRenderer.Get(); renderer && !frightenSprite.empty())
        renderer->sprite = frightenSprite;
    if (auto* animator = gameObject()->GetComponent<Animator>())
        animator->SetBool("isFrighten", true);
    SetAllShown(activeOnFinish, true);
    SetAllShown(disableOnFinish, false);
}

void StickmanSleeping::Fields(FieldReader& f) {
    f("spriteRenderer", spriteRenderer)("wakeUpSprite", wakeUpSprite)(
        "activeOnFinish", activeOnFinish)("hideOnFinish", hideOnFinish);
}

void StickmanSleeping::OnGameWin(const AppEvent<>&) {
    // Copies go into the lambda so that it reads nothing from the component when it runs 0.1 s
    // later; the renderer is looked up then, as it may be gone.
    Weak<SpriteRenderer> renderer = spriteRenderer;
    std::string sprite = wakeUpSprite;
    Timer::Schedule(
        kWakeUpDelay,
        [renderer, sprite] {
            if (SpriteRenderer* r = renderer.Get(); r && !sprite.empty()) r->sprite = sprite;
        },
        this);
    // Runs at once, so the objects switch 0.1 s before the sprite does.
    SetAllShown(activeOnFinish, true);
    SetAllShown(hideOnFinish, false);
}

}  // namespace bm
