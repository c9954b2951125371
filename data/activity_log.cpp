/*
 * Each pause closes the span opened by the last resume; the total goes out in whole seconds and is
 * cleared, while ten seconds or less carry over.
 */
#include "data/activity_log.h"

#include <string>

#include "engine/core/time.h"
#include "platform/platform_utils.h"

namespace bm {

void ActivityLog::OnApplicationPause(bool paused) {
    float now = static_cast<float>(Time::realtimeSinceStartup());
    if (!paused) {
        resumeTime = now;
        return;
    }
    passedTime += now - resumeTime;
    if (passedTime > 10) {
        PlatformUtils::ReportRealTimeEvent("activity_time",
                                           std::to_string(static_cast<int>(passedTime)), "");
        passedTime = 0;
    }
}

}  // namespace bm
