#pragma once
// One-shot analytics milestones: events sent once per installation when a value first reaches
// a remote threshold, each remembered by a flag in the preference store whose key carries the
// threshold: the display level of a won level, and the counted double-reward videos, hint
// videos and home-screen starts.

#include <string>

namespace bm {

class AnalyticsUtil {
public:
    // prefix + "_" + value.
    static std::string GetRecordLog(const std::string& prefix, int value);
    // The flag exists and holds 1.
    static bool IsRecordLog(const std::string& key);
    // Stores the flag and saves.
    static void SetRecordLog(const std::string& key);
};

class AnalyticsHelper {
public:
    // The three tiers of the level milestone for a won level's display level; the Firebase
    // side carries the level's "lf" parameter text.
    static void LogLevelFinishByRemoteConfig(int level, const std::string& params);
    // A rewarded video that doubled or repeated a reward closed after its reward.
    static void LogDoubleVideoAd();
    // A rewarded hint video closed after its reward.
    static void LogFreeHintAd();
    // The start button of a home screen was pressed.
    static void LogHomeStart();
};

}  // namespace bm
