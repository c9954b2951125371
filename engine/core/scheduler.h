#pragma once
// Runs the routines and delayed calls of components, each owned by its component: an owner that is
// destroyed, or whose object left the active hierarchy, drops its entries unrun.

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace bm {

class Component;

class Scheduler {
public:
    ~Scheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    RoutineHandle Delay(Component* owner, float seconds, bool realtime, std::function<void()> call);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    void Clear();

    // Resumes every entry whose wait is over. Entries added meanwhile wait for the next step.
    void Step();
    size_t size() const { return entries_.size(); }
    // Real seconds until the first entry is due: 0 for frame waits and conditions, which are
    // checked on every frame; a very large number when nothing waits (or only scaled waits
    // while the time scale is 0).
    double SecondsUntilDue() const;

private:
    struct Entry {
        RoutineHandle id = 0;
        Weak<Component> owner;
        unsigned epoch = 0;
        Routine::Handle coroutine;
        std::function<void()> call;
        Wait wait;
        double due = 0;  // on the clock the wait uses
        long startFrame = 0;
        bool done = false;
    };

    bool OwnerGone(const Entry& e) const;
    bool Ready(const Entry& e) const;
    void Arm(Entry& e);
    // Resumes a coroutine entry; false once it has finished.
    bool Resume(Entry& e);
    static void Finish(Entry& e);

    std::vector<Entry> entries_;
    RoutineHandle nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace bm
