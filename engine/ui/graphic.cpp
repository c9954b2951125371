/*
 * Multiplies colour, tint and group alpha into the colour to draw with, and keeps a weak pointer
 * to the object's rectangle, which is looked up again once the cached one is gone.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/rect_transform.h"

namespace bm {

void Graphic::Fields(FieldReader& f) {
    f("color", color)("raycastTarget", raycastTarget);
}

void Graphic::Awake() {
    rectTransform();
}

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* rt = rect_.Get()) return rt;
    RectTransform* rt = RectTransform::Of(gameObject());
    rect_ = rt;
    return rt;
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b,
            color.a * tint_.a * groupAlpha};
}

}  // namespace bm
