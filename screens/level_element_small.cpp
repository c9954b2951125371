/*
 * Reuses the base cell's Fill with its lock rule on, and adds one template field, newLevel.
 */
#include "screens/level_element_small.h"

#include "engine/template/field_reader.h"
#include "engine/ui/ui_image.h"

namespace bm {

void LevelElementSmall::Fields(FieldReader& f) {
    LevelElement::Fields(f);
    f("newLevel", newLevel);
}

void LevelElementSmall::SetLevelListInfo(const LevelCellInfo& record) {
    Fill(record, true);
}

}  // namespace bm
