/*
 * Counts what the player does on one level at a time, in a single object shared by the whole
 * process. Recording an attempt goes through StartLevel, which restarts the counters when the
 * level changes, and the getters answer only for the level recorded last.
 */
#include "data/user_behaviour.h"

#include "framework/play_mode.h"

namespace bm {

UserBehaviour& UserBehaviour::Instance() {
    static UserBehaviour instance;
    return instance;
}

void UserBehaviour::RecordAdLoaded(bool loaded) {
    isAdLoaded = loaded;
    if (!loaded) retryCountForInterstialAd = retryCountForHintAd = retryCountForDoubleAd = 0;
}

// The level plays no part; the mode alone decides.
int UserBehaviour::GetShowHintInterval(int /*level*/) {
    return PlayMode::challenge ? -1 : 4;
}

void UserBehaviour::ClearLevelCounters() {
    currentConsumedInk = retryCount = failCount = useHintCount = 0;
    passCount = passTotalInk = retryCountForShowHint = 0;
}

// Safe to repeat for the same level, where it changes nothing. A new level also chooses the hint
// interval again.
void UserBehaviour::StartLevel(int level) {
    if (level != currentLevel) {
        retryCountForInterstialAd = retryCountForHintAd = retryCountForDoubleAd = 0;
        ClearLevelCounters();
        curLevelRetryIntervalForShowHint = GetShowHintInterval(level);
    }
    currentLevel = level;
}

// Does not go through StartLevel. As it moves currentLevel itself, an attempt recorded next on
// this level finds no change and keeps the ad counters and the interval too.
void UserBehaviour::RecordUseHint(int level) {
    if (level != currentLevel) ClearLevelCounters();
    ++useHintCount;
    currentLevel = level;
}

void UserBehaviour::RecordUnfinishedLevel(int level, int ink) {
    StartLevel(level);
    currentConsumedInk += ink;
    ++retryCount;
    ++retryCountForShowHint;
    ++retryCountForInterstialAd;
    ++retryCountForHintAd;
    ++retryCountForDoubleAd;
}

// A failure is also an unfinished attempt, so it raises both counts.
void UserBehaviour::RecordFailLevel(int level, int ink) {
    RecordUnfinishedLevel(level, ink);
    ++failCount;
}

// A win counts as an attempt but leaves the counters for the hint offer and the ads alone.
void UserBehaviour::RecordWinLevel(int level, int ink) {
    StartLevel(level);
    currentConsumedInk += ink;
    ++retryCount;
    ++passCount;
    passTotalInk += ink;
}

int UserBehaviour::GetTotalConsumedInk(int level) const {
    return level == currentLevel ? currentConsumedInk : 0;
}
int UserBehaviour::GetRetryCount(int level) const {
    return level == currentLevel ? retryCount : 1;
}
int UserBehaviour::GetUseHintCount(int level) const {
    return level == currentLevel ? useHintCount : 0;
}
int UserBehaviour::GetPassCount(int level) const {
    return level == currentLevel ? passCount : 0;
}
int UserBehaviour::GetPassTotalInk(int level) const {
    return level == currentLevel ? passTotalInk : 0;
}

int UserBehaviour::GetRetryCountForShowHint(int level) const {
    return level == currentLevel ? retryCountForShowHint : 0;
}

int UserBehaviour::GetRandomRetryIntervalForShowHint(int level) {
    // 0 means not chosen yet. The -1 of challenge mode is a choice, so it stays until StartLevel
    // meets another level.
    if (curLevelRetryIntervalForShowHint == 0)
        curLevelRetryIntervalForShowHint = GetShowHintInterval(level);
    return curLevelRetryIntervalForShowHint;
}

void UserBehaviour::RecordFloatHintShow(bool shown) {
    isFloatHintShow = shown;
    if (!shown) retryCountForShowHint = 0;
}

// Only the latest pair is remembered: failing in chapter 2, then 3, then 2 again counts 1 each
// time.
void UserBehaviour::RecoredChallengeFailInCurrentChapter(int challengeId, int chapterId) {
    if (challengeId == curChallengeId && chapterId == curChapterId) {
        ++challengeFailCount;
        return;
    }
    curChallengeId = challengeId;
    curChapterId = chapterId;
    challengeFailCount = 1;
}

int UserBehaviour::GetChallengeFailCountInCurrentChapter(int challengeId, int chapterId) const {
    return challengeId == curChallengeId && chapterId == curChapterId ? challengeFailCount : 0;
}

}  // namespace bm
