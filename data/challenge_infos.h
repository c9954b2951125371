#pragma once
// The challenge catalogue read from the level configuration, the challenge and level being
// played, and the stored challenge progress.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/challenge_config.h"
#include "data/challenge_progress.h"

namespace bm {

class ChallengeInfos {
public:
    static constexpr const char* progressFileName = "/ch_progress.dat";

    // The catalogue built last; null when the configuration has no "challenge_config".
    static ChallengeInfos* Instance() { return instance_.get(); }
    // Builds a catalogue from the "challenge_config" array, loads the progress and makes it the
    // current catalogue.
    static ChallengeInfos& Build(const nlohmann::json& challengeConfig);
    static void ResetForTests() { instance_.reset(); }

    std::vector<ChallengeConfig> challenges;  // sorted by order
    ChallengeProgress progress;
    const ChallengeConfig* currentChallenge = nullptr;
    int currentLevelOrder = 0;
    int currentLevelId = 0;
    int continueCount = 0;

    const std::vector<ChallengeConfig>& Challenges() const { return challenges; }
    const ChallengeConfig* GetChallengeConfig(int challengeId) const;
    const ChallengeConfig* GetCurrentChallengeConfig() const { return currentChallenge; }
    std::string GetCurrentChallengeNamePrefix() const;
    int GetMaxPassedLevel(int challengeId) const;
    void RestoreMaxPassedLevel(int challengeId, int level);
    void SaveProgress();
    void LoadProgress();

    // Makes the challenge current (storing its id when it changes) and picks the first level of
    // the chapter in progress, or the first level once all are passed.
    void StartChallenge(int challengeId);
    // The same for the current challenge.
    void Restart();

    // A won level of the current challenge: stores the pass and moves to the next level, back
    // to the first after the last.
    void Win();
    // Every challenge of the catalogue passed to its end; true for an empty catalogue.
    bool IsPassAllChallengeLevel() const;
    // The chapter of the current level; 1 without a current challenge.
    int GetCurrentChapter() const;
    // The current level is the last of its chapter.
    bool IsCurrentLevelChapterLast() const;

private:
    explicit ChallengeInfos(const nlohmann::json& challengeConfig);

    static inline std::unique_ptr<ChallengeInfos> instance_;
};

}  // namespace bm
