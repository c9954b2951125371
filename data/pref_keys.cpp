/*
 * Joins a prefix constant with a number or an enumeration member's name to form a preference key.
 */
#include "data/pref_keys.h"

namespace bm::PrefKeys {

std::string ChallengeMaxScore(int challengeId) {
    return std::string(ChallengeMaxScorePrefix) + std::to_string(challengeId);
}

std::string StageUnlockedStickman(int stickmanId) {
    return std::string(StageUnlockedStickmanPrefix) + std::to_string(stickmanId);
}

// Adds the underscore itself, because the milestone prefixes have none: "fb_lf" with 10 gives
// "fb_lf_10".
std::string Milestone(Key prefix, int threshold) {
    return std::string(prefix) + "_" + std::to_string(threshold);
}

std::optional<std::string> PaidBallType(BallType type) {
    auto name = BallTypeName(type);
    if (!name) return std::nullopt;
    return std::string(PaidBallTypePrefix) + *name;
}

std::optional<std::string> PaidColorType(InkColorType type) {
    auto name = InkColorTypeName(type);
    if (!name) return std::nullopt;
    return std::string(PaidColorTypePrefix) + std::string(*name);
}

// This prefix ends without an underscore, so the name follows directly; adding one would leave
// flags already stored under the old keys unread.
std::optional<std::string> PaidSkinType(SceneSkinType type) {
    auto name = SceneSkinTypeName(type);
    if (!name) return std::nullopt;
    return std::string(PaidSkinTypePrefix) + std::string(*name);
}

}  // namespace bm::PrefKeys
