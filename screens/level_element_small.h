#pragma once
// The small cell of the limited level list: the level cell with a "new" badge that keeps the
// template's state; a locked cell shows the lock alone, with no number and empty stars.

#include "engine/core/object.h"
#include "screens/cell_grid.h"
#include "screens/level_element.h"

namespace bm {

class UiImage;

class LevelElementSmall : public LevelElement {
public:
    Weak<UiImage> newLevel;

    void Fields(FieldReader& f) override;
    void SetLevelListInfo(const LevelCellInfo& info) override;
};

// A slot of the limited level grid.
class LevelElementContainerSmall : public CellSlot<LevelElementSmall> {};

}  // namespace bm
