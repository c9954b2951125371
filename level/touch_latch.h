#pragma once
// Hands the touches of each frame to the physics steps that read them. A frame that runs no
// physics step (frames shorter than the step) would hide a finger going down or up from them;
// such a frame's touches are kept and fed to the next step first, so a quick tap is never lost.
// While play is frozen (time scale 0) nothing is kept: touches on a modal dialog are not strokes.

#include <vector>

#include "engine/input/input.h"

namespace bm {

class TouchLatch {
public:
    // At the start of a physics step: the touch sets to read, oldest first (kept frames, then
    // the current touches).
    std::vector<std::vector<Touch>> TakeForStep();
    // After the frame's steps: keeps the frame's touches when no step saw a finger change.
    void EndOfFrame();

private:
    long seenFrame_ = -1;
    std::vector<std::vector<Touch>> kept_;
};

}  // namespace bm
