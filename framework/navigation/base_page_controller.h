#pragma once
// Base of every page controller: multi-touch off when the page wakes, the back key turned into
// OnBackPressed each frame, and the progress saved when the app pauses. A page that consumes the
// back key says so in HandleBackEvent.

#include "engine/core/component.h"

namespace bm {

class BasePageController : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // The back-key chain: the page's own handling first.
    virtual void OnBackPressed();
    // True when the page consumed the back key.
    virtual bool HandleBackEvent() { return false; }
};

}  // namespace bm
