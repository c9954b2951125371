/*
 * Lets a template set whether a mask's graphic is shown.
 */
#include "engine/ui/mask.h"

#include "engine/template/field_reader.h"

namespace bm {

void Mask::Fields(FieldReader& f) {
    f("showMaskGraphic", showMaskGraphic);
}

}  // namespace bm
