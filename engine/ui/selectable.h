#pragma once
// Base of the widgets a finger works (buttons, toggles, sliders): whether it is interactable
// (its own flag and every canvas group above), and how it shows its state: tinting its target
// graphic, swapping its sprite, or scaling itself while pressed. Transitions run on real time,
// so they play while a dialog holds the time scale at 0.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"

namespace bm {

class Graphic;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Scale };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Weak<Graphic> targetGraphic;  // the object's own graphic when not set
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    std::string highlightedSprite, pressedSprite, disabledSprite;
    float pressedScale = 0.95f;
    float scaleDuration = 0.1f;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDisable() override;
    void Update() override;

    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    State currentState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

protected:
    bool pointerInside_ = false;
    bool pointerDown_ = false;

private:
    void ShowState(State state, bool instant);

    State shown_ = State::Normal;
    bool shownOnce_ = false;
    Color fadeFrom_{1, 1, 1, 1};
    Color fadeTo_{1, 1, 1, 1};
    float fadeTime_ = 0;
    float fadeLength_ = 0;
    Vec3 baseScale_{1, 1, 1};
    bool scaled_ = false;
    Vec3 scaleFrom_{1, 1, 1};
    Vec3 scaleTo_{1, 1, 1};
    float scaleTime_ = 0;
};

}  // namespace bm
