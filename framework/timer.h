#pragma once
// Runs a callback once after a delay, owned by a component: in game time (frozen while the time
// scale is 0) or in real time. The callback never runs if the owner is destroyed or its object
// deactivated first, and never inside the call that scheduled it.

#include <functional>

#include "engine/core/routine.h"

namespace bm {

class Component;

class Timer {
public:
    static RoutineHandle Schedule(float delay, std::function<void()> task, Component* owner);
    static RoutineHandle ScheduleRealtime(float delay, std::function<void()> task,
                                          Component* owner);
};

}  // namespace bm
