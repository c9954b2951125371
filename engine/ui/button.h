#pragma once
// A button: its click listeners run on a tap that goes down and up on it without turning into
// a drag, while it is interactable. Template: "onClick": ["@:ShopDialog.OnCloseButtonClick"].

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace bm {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    void Fields(FieldReader& f) override;
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace bm
