#pragma once
// Counts taps and swipes on the stage: each counted touch shows its effect and asks for a paid
// tap; every tenth counted step raises a cheer, the hundredth a big cheer. Touches that begin on
// the UI (the buttons over the stage) never count.

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "level/touch_latch.h"

namespace bm {

class TouchScreenEffects : public Component {
public:
    static constexpr float MOVE_TOUCH_DISTANCE = 1.6f;
    static constexpr int TOUCH_COUNT_BEGIN_CHEERAS = 10;
    static constexpr int TOUCH_COUNT_TO_LEVEL_UP = 100;
    static constexpr float TOUCH_COUNT_TIMEOUT = 3.0f;

    std::string effectPrefab;  // shown where a touch counted

    void Fields(FieldReader& f) override;
    void FixedUpdate() override;
    void LateUpdate() override;

    int touchCount() const { return touchCount_; }

private:
    // One physics step's reading of a set of touches.
    void ReadTouches(const std::vector<Touch>& touches);
    void ShowEffect(Vec3 at);
    void ResetCount();

    TouchLatch latch_;
    long lastFrameRead_ = -1;
    std::map<int, Vec3> lastPositions;
    int touchCount_ = 0;
    int touchCheersLastCount = 0;
    double lastTouchTime = 0;
};

}  // namespace bm
