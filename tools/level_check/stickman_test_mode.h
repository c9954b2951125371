#pragma once
// The stickman test mode for the level tools: while one lives, the remote switch that plays the
// story levels at orders 6 to 10 is on (the Android side answers it from a script), so that
// those levels have their orders and configuration entries; the Android side is off again once
// it is gone.

#include <vector>

namespace bm {

class StickmanTestMode {
public:
    StickmanTestMode() { Switch(true); }
    ~StickmanTestMode() { Switch(false); }
    StickmanTestMode(const StickmanTestMode&) = delete;
    StickmanTestMode& operator=(const StickmanTestMode&) = delete;

    static std::vector<int> StoryLevels();
    static bool IsStoryLevel(int levelId);
    // A level opened next is seen as a returning player sees it: no stickman tip or guide
    // stops the clock.
    static void SkipTips();

private:
    static void Switch(bool on);
};

}  // namespace bm
