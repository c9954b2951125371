#pragma once
// One chapter of the level configuration, with its place in the play list and its state.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace bm {

class ChapterInfo {
public:
    int id = 0;
    std::string name;
    int unlockNextChapterStarNum = 0;
    std::vector<int> levels;  // level ids in play order
    int startLevel = 1;       // order of the chapter's first level

    static ChapterInfo Parse(const nlohmann::json& node, int startLevel);

    // The localized "tutorial" for the tutorial chapter, else "Chapter n" counted after it.
    std::string Name() const;
    int LevelCount() const { return static_cast<int>(levels.size()); }
    // The first listed level id; 0 for a chapter without levels.
    int StartLevelId() const { return levels.empty() ? 0 : levels.front(); }
    int GetLastLevel() const { return startLevel + LevelCount() - 1; }
    bool IsTutorial() const { return name == "Tutorial"; }
    int Star() const;
    int UnlockNextChapterStarNum() const { return unlockNextChapterStarNum; }
    bool IsPassed() const;
    bool IsLocked() const;
    int GetPassLevelOfThisChapter() const;
    std::string GetStarInfoText() const;
};

}  // namespace bm
