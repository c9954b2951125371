#include "data/level_cell_info.h"

#include "data/game_record.h"

namespace bm {

int LevelCellInfo::Star() const {
    return GameRecord::GetLevelStar(Level);
}
bool LevelCellInfo::IsPassed() const {
    return Level <= GameRecord::MaxPassedLevel();
}
bool LevelCellInfo::IsLocked() const {
    return Level > GameRecord::MaxAvailableLevel();
}

}  // namespace bm
