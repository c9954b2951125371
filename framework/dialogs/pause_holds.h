#pragma once
// Who keeps play stopped: the dialogs that pause the level hold the time scale at 0, and it goes
// back to 1 only when the last of them lets go, so one dialog closing cannot restart the world
// under another that is still on screen.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class PauseHolds {
public:
    // Stops play for this owner (time scale 0); holding twice is one hold.
    static void Hold(Component* owner);
    // Lets go for this owner; time scale 1 once no live owner holds it any more. Owners
    // destroyed without letting go are forgotten here.
    static void Release(Component* owner);
    // Lets go without touching the time scale, for an owner that found play already stopped by
    // someone who does not count here and leaves it so.
    static void Forget(Component* owner);
    // Live owners still holding.
    static int Count();
    static void ClearForTests();

private:
    static std::vector<Weak<Component>>& Owners();
    static void Prune(Component* leaving);
};

}  // namespace bm
