#pragma once
// The wheel icon on the result page's reward button: it spins fast and slows to rest over a few
// seconds of game time, and starts again when looping.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class RectTransform;

class LuckySpinButton : public Component {
public:
    Weak<RectTransform> wheel;
    float duration = 5;
    bool isStopped = false;
    bool isLoop = false;

    void Fields(FieldReader& f) override;
    void Update() override;
    void Stop() { isStopped = true; }
    void SetLoop(bool loop) { isLoop = loop; }
};

// Kept for templates that carry it; it has no behaviour of its own.
class LuckySpinCountdownTimer : public Component {};

}  // namespace bm
