#pragma once
// The challenge catalogue read from the level configuration, the challenge and level being
// played, and the stored challenge progress.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // The current challenge's display name; "X" without one.
    std::string GetCurrentChallengeName() const;
    // The current challenge's id; 0 without one.
    int GetCurrentChapterId() const;
    // The chapter of the current level; 1 without a current challenge.
    int GetCurrentChapter() const;
    // The chapter a challenge resumes in: the one after its levels passed last, the last chapter
    // again once every level is passed.
    int GetPlayingChapter(int challengeId) const;
    bool IsEverChallengeFinished(int challengeId) const;
    // Every challenge passed to its last level; true for an empty catalogue.
    bool IsPassAllChallengeLevel() const;
    int GetMaxPassedLevel(int challengeId) const;
    void RestoreMaxPassedLevel(int challengeId, int level);
    void SaveProgress();
    void LoadProgress();

    // Makes the challenge current (storing its id when it changes) and picks the first level of
    // the chapter in progress, or the first level once all are passed.
    void StartChallenge(int challengeId);
    // The same for the current challenge.
    void Restart();
    // Records the current level as passed and moves on to the next one, back to the first after
    // the last.
    void Win();

    // Revives: a chapter allows a fixed number, and none on its first level.
    bool IsShowContinue() const;
    int GetLeftContinueCount() const;
    void RecordContinueCount() { ++continueCount; }

    // Sprite resources named after a challenge ("Bridge Builder" -> "bridge_builder"); none when
    // the art is missing.
    static std::string GetAssetName(std::string_view challengeName);
    static std::optional<std::string> GetChallengeSprite(std::string_view challengeName);
    static std::optional<std::string> GetChallengeItemBgSprite(std::string_view challengeName);
    static std::optional<std::string> GetChallengeItemLineSprite(std::string_view challengeName);
    static std::optional<std::string> GetChallengeItemPlayBgSprite(std::string_view challengeName);

    // The current level is the last of its chapter.
    bool IsCurrentLevelChapterLast() const;

private:
    explicit ChallengeInfos(const nlohmann::json& challengeConfig);

    static inline std::unique_ptr<ChallengeInfos> instance_;
};

}  // namespace bm
