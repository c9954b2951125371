/*
 * Runs the click listeners, unless the button is inactive, disabled or not interactable; then the
 * click is dropped.
 */
#include "engine/ui/button.h"

#include "engine/template/field_reader.h"

namespace bm {

void Button::Fields(FieldReader& f) {
    Selectable::Fields(f);
    f.Custom("onClick", onClick.TemplateReader());
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace bm
