/*
 * Turns the touches latched during frames into counted steps. FixedUpdate takes the latched sets
 * and reads each once, and LateUpdate tells the latch that the frame is over. Each touch that
 * counts shows an effect and raises STAGE_TOUCH_PER, while the running count rises by at most one
 * per set and decides when the cheer events go out.
 */
#include "stage/touch_screen_effects.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "framework/events/event_name.h"
#include "framework/reg.h"

namespace bm {

void TouchScreenEffects::Fields(FieldReader& f) {
    f("effectPrefab", effectPrefab);
}

void TouchScreenEffects::FixedUpdate() {
    std::vector<std::vector<Touch>> sets = latch_.TakeForStep();
    // Every step of a frame is handed that frame's touches; they count in the first only.
    bool currentSeen = lastFrameRead_ == Time::frameCount();
    lastFrameRead_ = Time::frameCount();
    for (size_t i = 0; i < sets.size(); ++i) {
        // The last set is the current frame's own. A second step in that frame stops short of it
        // but still reads the sets before it.
        if (i + 1 == sets.size() && currentSeen) break;
        ReadTouches(sets[i]);
    }
}

void TouchScreenEffects::LateUpdate() {
    latch_.EndOfFrame();
}

void TouchScreenEffects::ResetCount() {
    touchCount_ = 0;
    touchCheersLastCount = 0;
}

void TouchScreenEffects::ReadTouches(const std::vector<Touch>& touches) {
    if (touches.empty()) return;
    Camera* camera = Camera::main();
    bool counted = false;
    for (const Touch& touch : touches) {
        Vec3 world{touch.position.x, touch.position.y, 0};
        if (camera) world = camera->ScreenToWorldPoint(world);
        world.z = 0;
        auto last = lastPositions.find(touch.fingerId);
        // A swipe is measured from where the finger last counted, not from its last reading, so
        // slow movement adds up: moves of 0.6 in one direction count at the third, 1.8 away. A
        // moving finger with no stored position does not count.
        bool counts = touch.phase == TouchPhase::Began ||
                      (touch.phase == TouchPhase::Moved && last != lastPositions.end() &&
                       Vec2::Distance(Vec2{world.x, world.y},
                                      Vec2{last->second.x, last->second.y}) >= MOVE_TOUCH_DISTANCE);
        if (counts) {
            double now = Time::realtimeSinceStartup();
            if (now - lastTouchTime > TOUCH_COUNT_TIMEOUT) {
                ResetCount();
                lastTouchTime = 0;
            }
            ShowEffect(world);
            Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_TOUCH_PER);
            lastPositions[touch.fingerId] = world;
            lastTouchTime = now;
            counted = true;
        }
        // Finger ids are used again, so a lifted finger's position must not serve the next touch.
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            lastPositions.erase(touch.fingerId);
    }
    // Two fingers landing in one set raise STAGE_TOUCH_PER twice but add one here.
    if (counted) ++touchCount_;
    if (touchCount_ >= TOUCH_COUNT_TO_LEVEL_UP) {
        ResetCount();
        lastTouchTime = 0;
        Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_TOUCH_COUNT_REACH_1);
    } else if (touchCount_ - touchCheersLastCount > TOUCH_COUNT_BEGIN_CHEERAS - 1) {
        touchCheersLastCount = touchCount_;
        Reg::Get().EventDispatcher.DispatchEvent(EventName::STAGE_TOUCH_COUNT_UP);
    }
}

void TouchScreenEffects::ShowEffect(Vec3 at) {
    if (effectPrefab.empty()) return;
    GameObject* effect = Templates::Instantiate(effectPrefab, &transform());
    if (!effect) return;
    effect->transform().SetPosition(at);
    // Held weakly, since the effect may be destroyed before its two seconds are up.
    Weak<GameObject> made = effect;
    InvokeRealtime(2.0f, [made] {
        if (made) World::Get().Destroy(made.Get());
    });
}

}  // namespace bm
