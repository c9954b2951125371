#pragma once
// Hands the touches of each frame to the physics steps that read them. A frame that runs no
// physics step (frames shorter than the step) would hide a finger going down or up from them;
// such a frame's touches are kept and fed to the next step first, so a quick tap is never lost.
// While play is frozen (time scale 0) nothing is kept: touches on a modal dialog are not strokes.
// A finger that went down on a raycast target of the UI (a HUD button) belongs to the UI until
// it lifts: none of its touches is handed on, so a tap on a button never draws.

#include <set>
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
    // The finger's press began on the UI and has not lifted yet.
    bool IsOnUi(int fingerId) const { return uiFingers_.count(fingerId) > 0; }

private:
    // This frame's touches without the UI's fingers; worked out once a frame.
    const std::vector<Touch>& FrameTouches();

    long seenFrame_ = -1;
    std::vector<std::vector<Touch>> kept_;
    long filteredFrame_ = -1;
    std::vector<Touch> frameTouches_;
    std::set<int> uiFingers_;
};

}  // namespace bm
