#include "level/touch_latch.h"

#include <algorithm>

#include "engine/core/time.h"

namespace bm {

std::vector<std::vector<Touch>> TouchLatch::TakeForStep() {
    std::vector<std::vector<Touch>> out = std::move(kept_);
    kept_.clear();
    out.push_back(Input::touches());
    seenFrame_ = Time::frameCount();
    return out;
}

void TouchLatch::EndOfFrame() {
    if (seenFrame_ == Time::frameCount()) return;
    if (Time::timeScale() <= 0) {
        kept_.clear();
        return;
    }
    const auto& touches = Input::touches();
    bool changed = std::any_of(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended ||
               t.phase == TouchPhase::Canceled;
    });
    if (changed) kept_.push_back(touches);
}

}  // namespace bm
