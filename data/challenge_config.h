#pragma once
// One challenge of the catalogue: its level list cut into chapters and its revive allowance.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bm {

class ChallengeConfig {
public:
    int order = 0;
    int id = 0;
    std::string name;
    std::string nameKey;
    std::string namePrefix;
    int levelCountPerChapter = 0;
    std::vector<int> levels;
    int maxReviveCountPerChapter = 0;
    int failCountShowBack = 0;

    explicit ChallengeConfig(const nlohmann::json& node);

    // The localized name key's text, or the plain name when there is no key.
    std::string DisplayName() const;
    int GetLevelCount() const { return static_cast<int>(levels.size()); }
    // levels at order - 1; the first entry for an order past the list; 1 for an empty list.
    int GetLevelId(int order) const;
    // Level count / levels per chapter, rounded down.
    int GetChapterCount() const;
    // Levels per chapter, at least 1: a configuration without it counts every level as its own
    // chapter rather than dividing by zero.
    int LevelsPerChapter() const;
};

}  // namespace bm
