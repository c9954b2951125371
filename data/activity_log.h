#pragma once
// Reports how long the app was in use: spans between resume and pause add up and go out as one
// "activity_time" event once they pass ten seconds.

#include "engine/core/component.h"

namespace bm {

class ActivityLog : public Component {
public:
    float passedTime = 0;  // seconds of use not yet reported
    float resumeTime = 0;  // real time since start-up at the last resume

    void OnApplicationPause(bool paused) override;
};

}  // namespace bm
