#pragma once
// Where a level's gameplay recording ends up: the one video file that the result page plays back
// and shares (the app's name and ".mp4" in the video folder), whether a stopped recording is
// still being finished, and the recorder's own working folder, which the Android side's
// "clearVideoCacheFile" empties.

#include <string>

namespace bm {

class RecordedVideo {
public:
    // The kept video of the last recorded level; the file may be missing.
    static std::string Path();
    // The file at Path is there and no stopped recording is still on its way to it.
    static bool IsReady();
    // A recording was stopped and its file has not come back yet (a few frames at most).
    static bool IsFinishing() { return finishing_; }
    static std::string RecorderFolder();

    // For the level's recording only.
    static void SetFinishing(bool finishing) { finishing_ = finishing; }

private:
    static inline bool finishing_ = false;
};

}  // namespace bm
