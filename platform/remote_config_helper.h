#pragma once
// The remote switches and thresholds of the analytics milestones, read afresh on every call; off
// the device a switch reads false and a threshold its default.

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
    static bool isDoubleAdLogEnable();
    static int getFBDoubleAdLogValue();
    static int getAdWordsDoubleAdLogValue();
    static bool isHintAdLogEnable();
    static int getFBHintAdLogValue();
    static int getAdWordsHintAdLogValue();
    static bool isHomeStartLogEnable();
    static int getFBHomeStartValue();
    static int getAdWordsHomeStartValue();
};

}  // namespace bm
