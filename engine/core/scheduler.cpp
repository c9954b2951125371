/*
 * Keeps waiting routines and delayed calls as entries, each tied to an owner component and its
 * activation epoch. Start and Delay add entries; Step drops those whose owner is gone, runs those
 * whose wait is over, and erases finished ones at the end. Entries are only marked done during a
 * step, because the code being run may itself start or stop others. A routine's coroutine belongs
 * to its entry, and Finish destroys it.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bm {

// Returning without rethrowing lets the coroutine reach its final suspend point, so Resume sees it
// as done and the caller drops it.
void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine failed and was stopped");
}

Scheduler::~Scheduler() {
    Clear();
}

// May run twice on one entry, first from Stop and later from Step, so the handle is emptied once
// destroyed.
void Scheduler::Finish(Entry& e) {
    if (e.coroutine) e.coroutine.destroy();
    e.coroutine = {};
    e.call = nullptr;
    e.done = true;
}

void Scheduler::Clear() {
    for (auto& e : entries_) Finish(e);
    entries_.clear();
}

// The epoch catches an owner that was deactivated and reactivated between two steps, which the
// activity check alone would miss.
bool Scheduler::OwnerGone(const Entry& e) const {
    Component* owner = e.owner.Get();
    return !owner || owner->activationEpoch() != e.epoch || !owner->gameObject() ||
           !owner->gameObject()->activeInHierarchy();
}

// Fixes the starting point of e.wait, so the wait must be set first. Scaled and realtime waits
// measure their due time on different clocks, and Ready must read the same one.
void Scheduler::Arm(Entry& e) {
    e.startFrame = Time::frameCount();
    switch (e.wait.kind) {
        case Wait::Kind::Seconds:
            e.due = Time::time() + e.wait.seconds;
            break;
        case Wait::Kind::Realtime:
            e.due = Time::unscaledTime() + e.wait.seconds;
            break;
        default:
            break;
    }
}

// Real seconds until some entry may need a step, or 1e9 when no timed wait is running. Frame and
// condition waits give 0, as they need checking each frame.
double Scheduler::SecondsUntilDue() const {
    double soonest = 1e9;
    for (const Entry& e : entries_) {
        if (e.done) continue;
        switch (e.wait.kind) {
            case Wait::Kind::Seconds:
                // Game time is turned into real time: 3 s left at scale 2 is 1.5 s. At scale 0 the
                // wait cannot end, and the division must not happen.
                if (Time::timeScale() > 0)
                    soonest = std::min(soonest, (e.due - Time::time()) / Time::timeScale());
                break;
            case Wait::Kind::Realtime:
                soonest = std::min(soonest, e.due - Time::unscaledTime());
                break;
            default:
                return 0;
        }
    }
    return std::max(soonest, 0.0);
}

bool Scheduler::Ready(const Entry& e) const {
    switch (e.wait.kind) {
        case Wait::Kind::Frames:
            return Time::frameCount() - e.startFrame >= e.wait.frames;
        // A zero wait still lasts until the next step, never runs inside the call that set it.
        case Wait::Kind::Seconds:
            return Time::frameCount() > e.startFrame && Time::time() >= e.due;
        case Wait::Kind::Realtime:
            return Time::frameCount() > e.startFrame && Time::unscaledTime() >= e.due;
        case Wait::Kind::Until:
            // An empty condition counts as met; calling an empty std::function would throw.
            return !e.wait.until || e.wait.until();
    }
    return true;
}

bool Scheduler::Resume(Entry& e) {
    e.coroutine.resume();
    if (e.coroutine.done()) return false;
    // The co_await in the body has left its wait in the promise. It is taken over here before Arm
    // works out the due time from it.
    e.wait = std::move(e.coroutine.promise().wait);
    e.coroutine.promise().wait = {};
    Arm(e);
    return true;
}

// Release hands over the coroutine, so each way out must destroy it or store it in an entry. The
// result is 0 if the start is refused or the body ends without waiting.
RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("a routine cannot start on an inactive object");
        h.destroy();
        return 0;
    }
    // Kept local until the body has reached its first wait, since the body may start other
    // routines and so grow entries_.
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    e.epoch = owner->activationEpoch();
    e.coroutine = h;
    // The body runs at once up to its first wait, as callers expect.
    if (!Resume(e)) {
        h.destroy();
        return 0;
    }
    RoutineHandle id = e.id;
    entries_.push_back(std::move(e));
    return id;
}

RoutineHandle Scheduler::Delay(Component* owner, float seconds, bool realtime,
                               std::function<void()> call) {
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("a delayed call cannot start on an inactive object");
        return 0;
    }
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    e.epoch = owner->activationEpoch();
    e.call = std::move(call);
    e.wait = realtime ? WaitForSecondsRealtime(seconds) : WaitForSeconds(seconds);
    Arm(e);
    RoutineHandle id = e.id;
    entries_.push_back(std::move(e));
    return id;
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle && !e.done) {
            // While stepping the entry may be the one running: mark it, Step cleans up after.
            if (stepping_)
                e.done = true;
            else
                Finish(e);
        }
}

// Only marks the entries, as the caller may be inside one of these routines. Their coroutines are
// destroyed at the end of a step or by Clear.
void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (!e.done && e.owner.Get() == owner) e.done = true;
}

void Scheduler::Step() {
    stepping_ = true;
    // Entries added during this pass lie beyond the count and are first looked at in the next
    // step.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].done) continue;
        if (OwnerGone(entries_[i])) {
            entries_[i].done = true;
            continue;
        }
        if (!Ready(entries_[i])) continue;
        if (entries_[i].call) {
            auto call = std::move(entries_[i].call);
            entries_[i].done = true;
            call();  // may add entries: index access stays valid, references may not
            continue;
        }
        // Resume through a moved-out handle: the vector may grow while the body runs.
        Entry e;
        e.coroutine = entries_[i].coroutine;
        e.wait = {};
        bool alive = Resume(e);
        // The body may have stopped its own routine; the new wait is then dropped and the loop
        // below destroys the coroutine.
        if (!alive || entries_[i].done) {
            entries_[i].done = true;
        } else {
            entries_[i].wait = std::move(e.wait);
            entries_[i].due = e.due;
            entries_[i].startFrame = e.startFrame;
        }
    }
    stepping_ = false;
    // Cleanup waits until nothing is running, which also keeps the indexes used above valid.
    for (auto& e : entries_)
        if (e.done) Finish(e);
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

}  // namespace bm
