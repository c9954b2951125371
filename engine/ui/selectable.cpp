/*
 * Turns pointer events into a visible state for a widget. The pointer handlers just set two flags;
 * Update derives the state from them and from the interactable checks, calls ShowState when it
 * differs from the one shown, and then advances the running fade or scaling. Because the state is
 * polled, a change of a canvas group above is picked up by the next Update without any
 * notification.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_image.h"

namespace bm {

void Selectable::Fields(FieldReader& f) {
    f("interactable", interactable);
    f.Enum("transition", transition,
           {{"None", Transition::None},
            {"ColorTint", Transition::ColorTint},
            {"SpriteSwap", Transition::SpriteSwap},
            {"Scale", Transition::Scale}});
    f("targetGraphic", targetGraphic)("normalColor", normalColor)(
        "highlightedColor", highlightedColor)("pressedColor", pressedColor)(
        "disabledColor", disabledColor)("colorMultiplier", colorMultiplier)(
        "fadeDuration", fadeDuration)("highlightedSprite", highlightedSprite)(
        "pressedSprite", pressedSprite)("disabledSprite", disabledSprite)(
        "pressedScale", pressedScale)("scaleDuration", scaleDuration);
}

void Selectable::Awake() {
    // Derived classes that override Awake have to call this one, or an unset target stays empty
    // and tint and sprite changes have nothing to act on.
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // A press held while disabling must not survive it. The scale is put back here because Update
    // won't finish the animation, and clearing shownOnce_ makes the next state appear without a
    // transition.
    pointerDown_ = pointerInside_ = false;
    if (scaled_) transform().SetLocalScale(baseScale_);
    scaled_ = false;
    shownOnce_ = false;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
            // A group's own flag is tested before ignoreParentGroups, so such a group shuts out
            // the groups above it but can still block the widget itself. Disabled groups are
            // passed over.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    // Needs both flags: sliding off while holding shows Normal, and sliding back shows Pressed
    // again.
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ShowState(State state, bool instant) {
    shown_ = state;
    shownOnce_ = true;
    Graphic* graphic = targetGraphic.Get();
    switch (transition) {
        case Transition::None:
            break;
        case Transition::ColorTint: {
            if (!graphic) break;
            // Indexed by State, so the order must match the enum; the sprite table below depends
            // on it too.
            const Color colors[] = {normalColor, highlightedColor, pressedColor, disabledColor};
            Color c = colors[static_cast<int>(state)];
            // Starts from the tint now on screen, so a fade interrupted halfway goes on without a
            // jump.
            fadeFrom_ = graphic->tint();
            fadeTo_ = {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier,
                       c.a * colorMultiplier};
            fadeTime_ = 0;
            fadeLength_ = instant ? 0 : fadeDuration;
            // A length of 0 also keeps the fade in Update from running, so the final tint has to
            // be set here.
            if (fadeLength_ <= 0) graphic->SetTint(fadeTo_);
            break;
        }
        case Transition::SpriteSwap:
            if (auto* image = dynamic_cast<UiImage*>(graphic)) {
                const std::string* sprites[] = {nullptr, &highlightedSprite, &pressedSprite,
                                                &disabledSprite};
                const std::string* s = sprites[static_cast<int>(state)];
                image->overrideSprite = s ? *s : std::string();
            }
            break;
        case Transition::Scale:
            if (state == State::Pressed) {
                // Taken just when no scaling is under way. A second press during the way back
                // would otherwise take a half-shrunk scale as the base, and the widget would end
                // up smaller.
                if (!scaled_) baseScale_ = transform().localScale();
                scaled_ = true;
                scaleTo_ = {baseScale_.x * pressedScale, baseScale_.y * pressedScale, baseScale_.z};
            } else if (scaled_) {
                scaleTo_ = baseScale_;
            } else {
                // Not pressed since the last rest, so the object's scale is left alone.
                break;
            }
            scaleFrom_ = transform().localScale();
            // Starting at the full duration makes Update reach the end in the same call.
            scaleTime_ = instant ? scaleDuration : 0;
            break;
    }
}

void Selectable::Update() {
    State state = currentState();
    if (!shownOnce_ || state != shown_) ShowState(state, !shownOnce_);
    float dt = Time::unscaledDeltaTime();
    if (fadeLength_ > 0 && fadeTime_ < fadeLength_) {
        fadeTime_ += dt;
        if (Graphic* g = targetGraphic.Get())
            g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, math::Clamp01(fadeTime_ / fadeLength_)));
    }
    if (transition == Transition::Scale && scaled_) {
        scaleTime_ += dt;
        float t = scaleDuration > 0 ? math::Clamp01(scaleTime_ / scaleDuration) : 1;
        transform().SetLocalScale(Vec3::Lerp(scaleFrom_, scaleTo_, t));
        // Stays set while pressed and is released after the full return, so from then on other
        // code can set the scale without it being overwritten.
        if (t >= 1 && scaleTo_ == baseScale_) scaled_ = false;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

}  // namespace bm
