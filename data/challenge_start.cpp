// Entering a challenge: which challenge is current and at which level it resumes.
#include "data/c_player_prefs.h"
#include "data/challenge_infos.h"
#include "data/pref_keys.h"
#include "engine/core/log.h"

namespace bm {

void ChallengeInfos::StartChallenge(int challengeId) {
    if (!currentChallenge || currentChallenge->id != challengeId) {
        currentChallenge = GetChallengeConfig(challengeId);
        if (!currentChallenge)
            Log::Warning("challenge " + std::to_string(challengeId) +
                         " is not in the catalogue; no challenge is current");
        // The id is stored even when the lookup failed. Starting the current challenge again skips
        // this write.
        CPlayerPrefs::SetInt(PrefKeys::LastChallengeId, challengeId);
        CPlayerPrefs::Save();
    }
    Restart();
}

void ChallengeInfos::Restart() {
    if (!currentChallenge) return;
    int passed = progress.GetCurrentPassedLevel(currentChallenge->id);
    int perChapter = currentChallenge->LevelsPerChapter();
    // Resumes at the first level of the unfinished chapter: with ten per chapter, 13 passed gives
    // 13 - 3 + 1 = 11. A finished challenge starts over at 1.
    int order = passed < currentChallenge->GetLevelCount() ? passed - passed % perChapter + 1 : 1;
    currentLevelOrder = order;
    currentLevelId = currentChallenge->GetLevelId(order);
    continueCount = 0;
}

}  // namespace bm
