#pragma once
// The in-memory record of the current level's attempts in this run of the app, with a few
// flags of the run. Never saved.

namespace bm {

class UserBehaviour {
public:
    static UserBehaviour& Instance();
    // Back to a new run's empty record.
    void ClearForTests() { *this = UserBehaviour(); }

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

    // An ended attempt (abandoned, failed or won) of a level with the ink it used; another
    // level than the recorded one starts the per-level counters again.
    void RecordUnfinishedLevel(int level, int ink);
    void RecordFailLevel(int level, int ink);
    void RecordWinLevel(int level, int ink);
    // A hint used on a level; another level starts the per-level counters again but keeps the
    // ad counters and the hint interval.
    void RecordUseHint(int level);

    // The counters of the recorded level; another level reads 0 (1 attempt for the retries).
    int GetTotalConsumedInk(int level) const;
    int GetRetryCount(int level) const;
    int GetUseHintCount(int level) const;
    int GetPassCount(int level) const;
    int GetPassTotalInk(int level) const;
    // Abandoned and failed attempts counted toward the hint offer; 0 for another level.
    int GetRetryCountForShowHint(int level) const;
    // The hint offer's interval for this level, fixed at its first use.
    int GetRandomRetryIntervalForShowHint(int level);

    // false also restarts the hint offer's attempt count.
    void RecordFloatHintShow(bool shown);
    bool IsFloatHintShow() const { return isFloatHintShow; }
    bool IsAdLoaded() const { return isAdLoaded; }
    void RecordSpinButtonShow(bool shown) { isSpinButtonShow = shown; }
    void SetFreeHintEnable(bool enable) { isFreeHintEnable = enable; }
    bool IsFreeHintEnable() const { return isFreeHintEnable; }
    void SetSkipLevelEnable(bool enable) { isSkipLevelEnable = enable; }
    bool IsSkipLevelEnable() const { return isSkipLevelEnable; }

    // The attempts between two hint offers: -1 in challenge mode, else 4.
    static int GetShowHintInterval(int level);

    // Failures in one challenge chapter; another challenge or chapter starts again at 1.
    void RecoredChallengeFailInCurrentChapter(int challengeId, int chapterId);
    // The failures of that challenge chapter, 0 for any other.
    int GetChallengeFailCountInCurrentChapter(int challengeId, int chapterId) const;

private:
    void StartLevel(int level);
    void ClearLevelCounters();
};

}  // namespace bm
