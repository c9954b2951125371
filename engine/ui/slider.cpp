/*
 * Keeps a number within its limits and ties it to the pointer and to two rectangles. A press or
 * drag goes through FollowPointer, which turns the pointer's place into a fraction and passes it
 * to SetNormalizedValue; every change of value after loading ends in Set, which limits it, moves
 * fill and handle, and then tells the listeners. Pressed and disabled looks come from Selectable.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace bm {

void Slider::Fields(FieldReader& f) {
    Selectable::Fields(f);
    f("fillRect", fillRect)("handleRect", handleRect);
    f.Enum("direction", direction,
           {{"LeftToRight", Direction::LeftToRight},
            {"RightToLeft", Direction::RightToLeft},
            {"BottomToTop", Direction::BottomToTop},
            {"TopToBottom", Direction::TopToBottom}});
    f("minValue", minValue)("maxValue", maxValue)("wholeNumbers", wholeNumbers)("value", value_);
    f.Custom("onValueChanged", onValueChanged.TemplateReader());
}

void Slider::Awake() {
    Selectable::Awake();
    // Fields loads value_ unchecked, so it is brought into range here, without raising the event.
    Set(value_, false);
}

float Slider::normalizedValue() const {
    // Avoids dividing by zero. Swapped limits still work: from 10 to 0, a value of 2.5 gives 0.75.
    if (maxValue == minValue) return 0;
    return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue + (maxValue - minValue) * math::Clamp01(v));
}

void Slider::Set(float v, bool notify) {
    // std::clamp requires ordered limits. NaN would pass through it, hence the test for finite
    // values first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Still shown, since Awake passes the unchanged value and the limits may have moved. With
    // whole numbers from 0 to 10, dragging from 3.2 to 3.4 stays at 3 and raises no event.
    if (v == value_) {
        ShowValue();
        return;
    }
    // Stored and shown before the listeners run, so they find the slider up to date.
    value_ = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::ShowValue() {
    float n = normalizedValue();
    int axis = vertical() ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 min = fill->anchorMin(), max = fill->anchorMax();
        float* lo = axis ? &min.y : &min.x;
        float* hi = axis ? &max.y : &max.x;
        // At 0.25 the fill spans 0..0.25, or 0.75..1 when reversed. The anchors across the slider
        // keep their values.
        if (reversed()) {
            *lo = 1 - n;
            *hi = 1;
        } else {
            *lo = 0;
            *hi = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 min = handle->anchorMin(), max = handle->anchorMax();
        float at = reversed() ? 1 - n : n;
        (axis ? min.y : min.x) = at;
        (axis ? max.y : max.x) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so measuring in that parent puts the
    // handle under the pointer. The fill's parent and then the slider itself stand in when it is
    // missing.
    if (RectTransform* h = handleRect.Get(); h && h->transform().parent())
        area = h->transform().parent()->gameObject()->GetComponent<RectTransform>();
    if (!area)
        if (RectTransform* f = fillRect.Get(); f && f->transform().parent())
            area = f->transform().parent()->gameObject()->GetComponent<RectTransform>();
    if (!area) area = RectTransform::Of(gameObject());
    Vec2 local;
    if (!ScreenPointToLocal(area, e.position, local)) return;
    Rect r = area->rect();
    // The rectangle's origin depends on the pivot: from -100 with a width of 200, a local x of 50
    // gives 0.75. Points beyond the ends are clamped by SetNormalizedValue.
    float n = vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e);
}

// Nothing to prepare, as OnDrag uses the pointer's position and not its movement.
void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e);
}

}  // namespace bm
