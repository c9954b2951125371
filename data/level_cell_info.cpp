#include "data/level_cell_info.h"

#include "data/chapter_info.h"
#include "data/game_record.h"

namespace bm {

int LevelCellInfo::Star() const {
    return GameRecord::GetLevelStar(Level);
}
bool LevelCellInfo::IsPassed() const {
    return Level <= GameRecord::MaxPassedLevel();
}
bool LevelCellInfo::IsLocked() const {
    int available = GameRecord::MaxAvailableLevel();
    if (Level <= available) return false;
    if (available < 0) return true;  // challenge mode
    // A chapter opened by its stars or with coins can be started before the chapter before
    // is passed: its first level is open.
    const ChapterInfo* chapter = GameRecord::GetChapterByLevel(Level);
    return !chapter || chapter->startLevel != Level || chapter->IsLocked();
}

}  // namespace bm
