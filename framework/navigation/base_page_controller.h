#pragma once
// Base of every page controller: multi-touch off when the page wakes, the back key turned into
// the back-key chain each frame (top dialog, then the page, then quit on the home scene, else
// the back map), and the progress saved when the app pauses.

#include <string_view>

#include "engine/core/component.h"

namespace bm {

class BasePageController : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    virtual void OnBackPressed();
    // True when the page consumed the back key.
    virtual bool HandleBackEvent() { return false; }

    // Slides the object at path in from distance to the left over the page transition time.
    void MoveIn(std::string_view path, float distance);
    // Slides the screenshot overlay of a page change away and removes it; false without one.
    bool MoveAwayTransitionImage(float distance);
};

}  // namespace bm
