#pragma once
// One-shot analytics milestones: events sent once per installation when a value first reaches
// a remote threshold, each remembered by a flag in the preference store whose key carries the
// threshold. Holds, for now, the level milestone sent after a won level.

#include <string>

namespace bm {

class AnalyticsUtil {
public:
    // prefix + "_" + value.
    static std::string GetRecordLog(const std::string& prefix, int value);
    // The flag exists and holds 1.
    static bool IsRecordLog(const std::string& key);
};

class AnalyticsHelper {
public:
    // The three tiers of the level milestone for a won level's display level; the Firebase
    // side carries the level's "lf" parameter text.
    static void LogLevelFinishByRemoteConfig(int level, const std::string& params);
};

}  // namespace bm
