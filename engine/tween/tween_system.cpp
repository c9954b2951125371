/*
 * Keeps the list of playing tweens and advances them once per PostUpdate. Start adds to the
 * current system, the one constructed last; handlers may start or kill tweens at any point, so the
 * loops here work on copies or a fixed count, and ended tweens stay listed until the pass removes
 * them.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bm {
namespace {
TweenSystem*& Current() {
    static TweenSystem* current = nullptr;
    return current;
}
}  // namespace

TweenSystem::TweenSystem() {
    Current() = this;
}

TweenSystem::~TweenSystem() {
    // The world is going: tweens end silently, their handlers would touch what is gone.
    for (auto& t : tweens_) t->active_ = false;
    // A newer system may have taken over already and must stay current.
    if (Current() == this) Current() = nullptr;
}

TweenSystem* TweenSystem::current() {
    return Current();
}

void TweenSystem::Start(const Tween::Ptr& tween) {
    if (TweenSystem* s = current()) {
        s->tweens_.push_back(tween);
        return;
    }
    static bool told = false;
    if (!told) Log::Error("a tween was made without the tween system; it will not play");
    told = true;
}

void TweenSystem::PostUpdate() {
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Tweens made by handlers during this pass start with the next one.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a handler may grow the list and move its storage.
        Tween::Ptr t = tweens_[i];
        if (!t->active_ || t->nested_) continue;
        // Checked before the pause, so a paused tween also ends with its target.
        if (t->TargetGone()) {
            t->Finish(false);
            continue;
        }
        if (t->paused_) continue;
        if (t->GoTo(t->elapsed_ + (t->unscaled_ ? unscaled : scaled))) t->Finish(true);
    }
    // Nested tweens leave the list without ending, as their sequence plays them now.
    std::erase_if(tweens_, [](const Tween::Ptr& t) { return !t->active_ || t->nested_; });
}

int TweenSystem::Kill(const Object* target, bool complete) {
    int killed = 0;
    // Iterates over a copy because handlers may start tweens; those new ones are not killed by
    // this call.
    for (auto& t : std::vector(tweens_))
        if (t->active_ && !t->nested_ && target && t->target_ == target) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

void TweenSystem::KillAll(bool complete) {
    for (auto& t : std::vector(tweens_))
        if (!t->nested_) t->Kill(complete);
}

int TweenSystem::playingCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween::Ptr& t) {
        return t->active_ && !t->nested_ && !t->paused_;
    }));
}

}  // namespace bm
