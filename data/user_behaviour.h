#pragma once
// The in-memory record of the current level's attempts in this run of the app, with a few
// flags of the run. Never saved.

namespace bm {

class UserBehaviour {
public:
    static UserBehaviour& Instance();

    int currentLevel = 0;
    int currentConsumedInk = 0;
    int retryCount = 0;
    int failCount = 0;
    int useHintCount = 0;
    int passCount = 0;
    int passTotalInk = 0;
    int retryCountForShowHint = 0;
    int curLevelRetryIntervalForShowHint = 0;
    bool isFloatHintShow = false;
    bool isSpinButtonShow = false;
    bool isFreeHintEnable = false;
    bool isSkipLevelEnable = false;
    bool isAdLoaded = false;
    int retryCountForInterstialAd = 0;
    int retryCountForHintAd = 0;
    int retryCountForDoubleAd = 0;
    int curChallengeId = 0;
    int curChapterId = 0;
    int challengeFailCount = 0;

    // false also clears the three ad counters.
    void RecordAdLoaded(bool loaded);
};

}  // namespace bm
