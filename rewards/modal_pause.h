#pragma once
// Play stopped by a modal dialog of the rewards: held while it shows and let go when it closes
// or goes with its scene. When play was already stopped by a dialog that does not count its
// hold, letting go leaves it stopped, so a closing offer never restarts time under another.

#include "engine/core/component.h"

namespace bm {

class ModalPause {
public:
    void Begin(Component* owner);
    // Safe to call twice; only the first counts.
    void End(Component* owner);

private:
    bool holding_ = false;
    bool wasRunning_ = false;
};

}  // namespace bm
