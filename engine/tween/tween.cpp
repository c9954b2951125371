/*
 * Holds the timing and the ending shared by all tweens. GoTo maps elapsed time to a loop and a
 * local time, calls Begin once after the delay, and passes the local time to the subclass's Show,
 * which can ask Progress for the eased value. Kill may jump to the end first, and Finish is the
 * single place where handlers for the end are released and run.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace bm {

Tween& Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetSnapping(bool snap) {
    snapping_ = snap;
    return *this;
}

Tween& Tween::SetLink(const Object* target) {
    target_ = target;
    // The life token outlives the object, so TargetGone can ask it without touching target_.
    targetLife_ = target ? target->Life() : nullptr;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
    onComplete_ = std::move(handler);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> handler) {
    onKill_ = std::move(handler);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> handler) {
    onUpdate_ = std::move(handler);
    return *this;
}

float Tween::TotalDuration() const {
    if (loops_ < 0) return -1;
    return delay_ + OwnDuration() * static_cast<float>(loops_);
}

float Tween::Progress(float time) const {
    float d = OwnDuration();
    // A zero duration counts as already at the end.
    return Evaluate(ease_, d > 0 ? time / d : 1, overshoot_);
}

// With a delay of 1, a duration of 2 and 3 loops, elapsed 4.5 gives t = 3.5: loop 1, local 1.5, or
// 0.5 when Yoyo turns it round.
bool Tween::GoTo(float elapsed) {
    elapsed_ = std::max(0.f, elapsed);
    float t = elapsed_ - delay_;
    if (t < 0) return false;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    float d = OwnDuration();
    int loop = 0;
    float local = d;
    bool done = false;
    if (d <= 0) {
        done = true;
    } else if (loops_ < 0) {
        loop = static_cast<int>(std::floor(t / d));
        local = t - static_cast<float>(loop) * d;
    } else if (t >= d * static_cast<float>(loops_)) {
        // Stays on the last loop with local at d, so a Yoyo tween with an even number of loops
        // ends at its start.
        loop = loops_ - 1;
        done = true;
    } else {
        // Rounding in the division could give loops_ itself; the limit keeps the index valid.
        loop = std::min(loops_ - 1, static_cast<int>(std::floor(t / d)));
        local = t - static_cast<float>(loop) * d;
    }
    // loop_ is -1 until the first showing, which therefore never counts as a restart.
    bool restarted = loop_ >= 0 && loop > loop_ && loopType_ == LoopType::Restart;
    loop_ = loop;
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) local = d - local;
    Show(std::clamp(local, 0.f, std::max(0.f, d)), restarted);
    if (onUpdate_) onUpdate_();
    if (done) reachedEnd_ = true;
    return done;
}

void Tween::Finish(bool completed) {
    if (!active_) return;
    // Cleared before the handlers run, so a Kill from inside one returns at once.
    active_ = false;
    // Held until the handlers are done, whoever else lets go of it.
    Ptr self = weak_from_this().lock();
    auto complete = std::move(onComplete_);
    auto kill = std::move(onKill_);
    onUpdate_ = nullptr;
    Ended();
    if (completed && complete) complete();
    if (kill) kill();
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) {
        // Endless loops have no total to jump to, so the current loop is completed instead: to 0
        // on a Yoyo way back, otherwise to the full duration.
        if (loops_ < 0) {
            if (!begun_) {
                begun_ = true;
                Begin();
            }
            bool back = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
            Show(back ? 0 : OwnDuration(), false);
        } else {
            GoTo(TotalDuration());
        }
    }
    Finish(complete);
}

}  // namespace bm
