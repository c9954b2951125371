/*
 * Keeps two records per challenge: the latest pass, which may go down on a replay, and the
 * highest, which SetPassedLevel only raises.
 */
#include "data/challenge_progress.h"

namespace bm {

void ChallengeProgress::SetPassedLevel(int challengeId, int passedLevel) {
    if (!currentPassedDict) currentPassedDict.emplace();
    currentPassedDict->Set(challengeId, passedLevel);
    // With 30 as the highest, passing level 4 again sets the latest to 4 and leaves 30 here.
    auto best = maxPassedDict.Get(challengeId);
    if (!best || *best < passedLevel) maxPassedDict.Set(challengeId, passedLevel);
}

int ChallengeProgress::GetCurrentPassedLevel(int challengeId) const {
    if (!currentPassedDict) return 0;
    return currentPassedDict->Get(challengeId).value_or(0);
}

int ChallengeProgress::GetMaxPassedLevel(int challengeId) const {
    return maxPassedDict.Get(challengeId).value_or(0);
}

bool ChallengeProgress::IsPassedCurrentChallenge(int id, int levelCount) const {
    auto best = maxPassedDict.Get(id);
    return best && *best >= levelCount;
}

}  // namespace bm
