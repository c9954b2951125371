#pragma once
// The stored challenge progress: per challenge id, the highest level order ever passed and the
// order passed last, from which a new start resumes.

#include <optional>

#include "data/int_dictionary.h"

namespace bm {

class ChallengeProgress {
public:
    IntDictionary maxPassedDict;
    // A loaded record may lack it; it is made at the first pass.
    std::optional<IntDictionary> currentPassedDict = IntDictionary{};

    void SetPassedLevel(int challengeId, int passedLevel);
    int GetCurrentPassedLevel(int challengeId) const;
    int GetMaxPassedLevel(int challengeId) const;
    bool IsPassedCurrentChallenge(int id, int levelCount) const;

    bool operator==(const ChallengeProgress&) const = default;
};

}  // namespace bm
