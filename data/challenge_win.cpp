// Winning a challenge level, and where the current level stands in its chapter.
#include "data/challenge_infos.h"
#include "platform/platform_utils.h"

namespace bm {

void ChallengeInfos::Win() {
    if (!currentChallenge) return;
    // Recording comes first because the check for all challenges reads this progress.
    progress.SetPassedLevel(currentChallenge->id, currentLevelOrder);
    SaveProgress();
    if (IsPassAllChallengeLevel()) PlatformUtils::SetPassAllChallengeLevel();
    // Must run before the order is raised: after order 10 of a ten-level chapter, 11 would no
    // longer count as last and the revives would not start again.
    if (IsCurrentLevelChapterLast()) continueCount = 0;
    ++currentLevelOrder;
    if (currentLevelOrder > currentChallenge->GetLevelCount()) currentLevelOrder = 1;
    currentLevelId = currentChallenge->GetLevelId(currentLevelOrder);
}

bool ChallengeInfos::IsPassAllChallengeLevel() const {
    for (const auto& c : challenges)
        if (!progress.IsPassedCurrentChallenge(c.id, c.GetLevelCount())) return false;
    return true;
}

int ChallengeInfos::GetCurrentChapter() const {
    if (!currentChallenge) return 1;
    int perChapter = currentChallenge->LevelsPerChapter();
    // Rounds up: with ten per chapter, (10 + 9) / 10 is 1 and (11 + 9) / 10 is 2.
    return (currentLevelOrder + perChapter - 1) / perChapter;
}

bool ChallengeInfos::IsCurrentLevelChapterLast() const {
    return currentChallenge && currentLevelOrder % currentChallenge->LevelsPerChapter() == 0;
}

}  // namespace bm
