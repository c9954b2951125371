#pragma once
// The remote switches and thresholds of the level milestones, read afresh on every call; off the
// device a switch reads false and a threshold its default.

namespace bm {

class RemoteConfigHelper {
public:
    static bool isLowLevelLogEnable();
    static int getFBLowLevelValue();
    static int getAdWordsLowLevelValue();
    static bool isMidLevelLogEnable();
    static int getFBMidLevelValue();
    static int getAdWordsMidLevelValue();
    static bool isHighLevelLogEnable();
    static int getFBHighLevelValue();
    static int getAdWordsHighLevelValue();
};

}  // namespace bm
