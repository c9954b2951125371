#include "level/touch_latch.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/event_system.h"

namespace bm {

const std::vector<Touch>& TouchLatch::FrameTouches() {
    if (filteredFrame_ == Time::frameCount()) return frameTouches_;
    filteredFrame_ = Time::frameCount();
    frameTouches_.clear();
    for (const Touch& t : Input::touches()) {
        // The UI routes a press only after the steps of its frame; until then the finger's
        // own point tells. A press this painter never saw begin (it was switched off) is known
        // to the UI by then.
        if (t.phase == TouchPhase::Began) uiFingers_.erase(t.fingerId);
        bool onUi = t.phase == TouchPhase::Began ? EventSystem::IsPointerOverUI(t.position)
                                                 : EventSystem::IsPressOnUI(t.fingerId);
        if (onUi) uiFingers_.insert(t.fingerId);
        if (!IsOnUi(t.fingerId)) {
            frameTouches_.push_back(t);
            continue;
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            uiFingers_.erase(t.fingerId);
    }
    // Fingers the input no longer reports are let go.
    std::erase_if(uiFingers_, [](int id) {
        return std::none_of(Input::touches().begin(), Input::touches().end(),
                            [id](const Touch& t) { return t.fingerId == id; });
    });
    return frameTouches_;
}

std::vector<std::vector<Touch>> TouchLatch::TakeForStep() {
    std::vector<std::vector<Touch>> out = std::move(kept_);
    kept_.clear();
    out.push_back(FrameTouches());
    seenFrame_ = Time::frameCount();
    return out;
}

void TouchLatch::EndOfFrame() {
    const auto& touches = FrameTouches();
    if (seenFrame_ == Time::frameCount()) return;
    if (Time::timeScale() <= 0) {
        kept_.clear();
        return;
    }
    bool changed = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended ||
               t.phase == TouchPhase::Canceled;
    });
    if (changed) kept_.push_back(touches);
}

}  // namespace bm
