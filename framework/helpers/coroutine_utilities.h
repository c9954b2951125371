#pragma once
// Waits for routines that must ignore the time scale.

#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace bm {

class CoroutineUtilities {
public:
    // Fixes its moment when awaited, then waits frame by frame until real time reaches it;
    // a delay of 0 or less ends at the first step.
    static Wait WaitForRealTime(float delay) {
        double until = Time::realtimeSinceStartup() + delay;
        return WaitUntil([until] { return Time::realtimeSinceStartup() >= until; });
    }
};

}  // namespace bm
