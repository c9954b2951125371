/*
 * Reads a chapter from JSON and answers questions about its state. The chapter holds only its
 * configuration; stars, unlocked chapters and passed levels are asked from GameRecord on each
 * call, so results follow the player's progress.
 */
#include "data/chapter_info.h"

#include "data/game_record.h"
#include "data/json_read.h"
#include "framework/localization/localized_text.h"

namespace bm {

ChapterInfo ChapterInfo::Parse(const nlohmann::json& node, int start) {
    ChapterInfo c;
    c.id = JsonRead::Int(node, "id");
    c.name = JsonRead::Text(node, "name");
    c.unlockNextChapterStarNum = JsonRead::Int(node, "unlock_next_condition");
    c.levels = JsonRead::IntList(node, "levels");
    // The place in the play list comes from the caller, not from the node.
    c.startLevel = start;
    return c;
}

std::string ChapterInfo::Name() const {
    if (id == 1) return LocalizedText::Text("tutorial");
    return LocalizedText::Text("chapter") + " " + std::to_string(id - 1);
}

int ChapterInfo::Star() const {
    return GameRecord::GetChapterStar(id);
}

bool ChapterInfo::IsPassed() const {
    if (IsTutorial()) return true;
    // Having unlocked a later chapter is enough, even when the last level here was not passed.
    if (id < GameRecord::StarInfo().maxUnlockedChapter) return true;
    return GameRecord::MaxPassedLevel() >= GetLastLevel();
}

bool ChapterInfo::IsLocked() const {
    if (IsTutorial()) return false;
    if (id <= GameRecord::StarInfo().maxUnlockedChapter || id < 2) return false;
    // The order just below the first level here belongs to the chapter before.
    const ChapterInfo* before = GameRecord::GetChapterByLevel(startLevel - 1);
    if (!before) return true;
    // The lock shows the stars the chapter before asks for: reaching them opens it as well.
    return !before->IsPassed() && before->Star() < before->unlockNextChapterStarNum;
}

int ChapterInfo::GetPassLevelOfThisChapter() const {
    int passed = 0;
    for (int order = startLevel; order <= GetLastLevel(); ++order)
        if (GameRecord::GetLevelStar(order) > 0) ++passed;
    return passed;
}

std::string ChapterInfo::GetStarInfoText() const {
    // Three stars per level: ten levels give a total of 30.
    return std::to_string(Star()) + "/" + std::to_string(3 * LevelCount());
}

}  // namespace bm
