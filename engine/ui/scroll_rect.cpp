/*
 * Moves content under a viewport by drag, inertia, spring or clamp, and reports changes of the
 * scroll position. The drag handlers place the content directly from the pointer; LateUpdate moves
 * it when no drag is on, measures its speed during one, and then compares position and bounds with
 * the last frame to decide on the event. Both paths rely on Offset, which works in the viewport's
 * space and tells how far the content must go back to cover the view.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/template/field_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace bm {
namespace {

// How far content dragged `over` past the edge is shown past it: less and less the further.
float RubberBand(float over, float viewSize) {
    // The result approaches viewSize but stays below it: with a view of 400, dragging 100 past the
    // edge shows about 48.
    if (viewSize <= 0) return 0;
    float shown = (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -shown : shown;
}

// A critically damped spring towards target over about smoothTime seconds.
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) by a polynomial, which stays stable for long frames.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    // True when the step reached or passed the target; stopping there with no speed prevents
    // swinging around the edge.
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = 0;
    }
    return next;
}

}  // namespace

void ScrollRect::Fields(FieldReader& f) {
    f("content", content)("viewport", viewport)("horizontal", horizontal)("vertical", vertical);
    f.Enum("movementType", movementType,
           {{"Unrestricted", MovementType::Unrestricted},
            {"Elastic", MovementType::Elastic},
            {"Clamped", MovementType::Clamped}});
    f("elasticity", elasticity)("inertia", inertia)("decelerationRate", decelerationRate);
    f.Custom("onValueChanged", onValueChanged.TemplateReader());
}

void ScrollRect::OnEnable() {
    // The first LateUpdate after enabling then records a baseline, without raising the event or
    // measuring a speed against stale positions.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// ViewBounds uses the result unchecked, so without a viewport the object itself needs a
// RectTransform.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    Rect r = View()->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    if (!c) return ViewBounds();
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    const Transform& view = View()->transform();
    // Starts inside out so that the first corner replaces both limits. Taking all four corners
    // gives an upright box even for turned content.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec3 w : corners) {
        Vec2 p = view.InverseTransformPoint(w).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vec2 excess = ViewBounds().size() - b.size();
    Vec2 pivot = c->pivot();
    // With a view 400 high, content 100 high and pivot y of 1, the excess of 300 all goes below,
    // so the content rests at the top instead of counting as out of bounds.
    if (excess.x > 0) {
        b.min.x -= excess.x * pivot.x;
        b.max.x += excess.x * (1 - pivot.x);
    }
    if (excess.y > 0) {
        b.min.y -= excess.y * pivot.y;
        b.max.y += excess.y * (1 - pivot.y);
    }
    return b;
}

// Returns the correction to add after moving the content by delta, or zero on an axis that is in
// bounds or switched off. With a view of 0..400 and content of 0..1000, a delta of 50 opens a gap
// on the left and gives -50.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    if (horizontal) {
        float min = c.min.x + delta.x, max = c.max.x + delta.x;
        if (min > view.min.x)
            offset.x = view.min.x - min;
        else if (max < view.max.x)
            offset.x = view.max.x - max;
    }
    if (vertical) {
        float min = c.min.y + delta.y, max = c.max.y + delta.y;
        if (max < view.max.y)
            offset.y = view.max.y - max;
        else if (min > view.min.y)
            offset.y = view.min.y - min;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    // A switched-off axis keeps its present position, whatever the caller computed.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (!(position == now)) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!c || !isActiveAndEnabled()) return;
    // The start points are stored before dragging_ is set; if the pointer can't be mapped into the
    // view, no drag starts and OnDrag ignores what follows.
    if (!ScreenPointToLocal(View(), e.position, pointerStart_)) return;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.Get();
    if (!dragging_ || !c || !isActiveAndEnabled()) return;
    Vec2 local;
    if (!ScreenPointToLocal(View(), e.position, local)) return;
    // Measured from the start of the drag rather than from the last event, so rounding and the
    // rubber band don't build up from one event to the next.
    Vec2 position = contentStart_ + (local - pointerStart_);
    Vec2 offset = Offset(position - c->anchoredPosition());
    position += offset;
    // Position now sits exactly at the edge. The offset points back inside, so subtracting its
    // damped length puts the content a little outside again: an offset of -100 in a view of 400
    // leaves it about 48 past the edge.
    if (movementType == MovementType::Elastic) {
        Vec2 view = ViewBounds().size();
        if (offset.x != 0) position.x -= RubberBand(offset.x, view.x);
        if (offset.y != 0) position.y -= RubberBand(offset.y, view.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = Offset({});
    if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->anchoredPosition();
        float* pos[2] = {&position.x, &position.y};
        float* vel[2] = {&velocity_.x, &velocity_.y};
        float off[2] = {offset.x, offset.y};
        for (int axis = 0; axis < 2; ++axis) {
            // The axes are handled apart, so one may spring back while the other still glides.
            if (movementType == MovementType::Elastic && off[axis] != 0) {
                float speed = *vel[axis];
                *pos[axis] =
                    SpringTowards(*pos[axis], *pos[axis] + off[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                *vel[axis] = speed;
            } else if (inertia) {
                *vel[axis] *= std::pow(decelerationRate, dt);
                // Decay alone would not reach zero; cutting off below 1 unit per second lets the
                // movement end.
                if (std::abs(*vel[axis]) < 1) *vel[axis] = 0;
                *pos[axis] += *vel[axis] * dt;
            } else {
                *vel[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Offset counts from where the content is now, so this has to run before
            // SetContentPosition. Hitting an edge also ends the speed on that axis.
            Vec2 clamp = Offset(position - c->anchoredPosition());
            position += clamp;
            if (clamp.x != 0) velocity_.x = 0;
            if (clamp.y != 0) velocity_.y = 0;
        }
        SetContentPosition(position);
    }
    Vec2 now = c->anchoredPosition();
    // Blends in the speed of this frame, about 16% of it at 60 frames per second, so a release
    // goes on with the recent speed and not with one jerky sample. It must come before
    // previousPosition_ is updated below.
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vec2 measured = (now - previousPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.f, dt * 10));
    }
    // Read after the movement above. A resized view or content counts as a change too, even when
    // the position stays the same.
    Bounds view = ViewBounds(), bounds = ContentBounds();
    if (!hasPrevious_ || !(now == previousPosition_) || !(view == previousView_) ||
        !(bounds == previousContent_)) {
        if (hasPrevious_) onValueChanged.Invoke(normalizedPosition());
        // These values were taken before the listeners ran, so content moved by a listener is
        // noticed in the next frame.
        previousPosition_ = now;
        previousView_ = view;
        previousContent_ = bounds;
        hasPrevious_ = true;
    }
}

// Divides the hidden part before the view by the whole hidden length: content from -300 to 700 in
// a view of 0..400 gives 300 / 600 = 0.5. The result is not clamped, so content pulled past an
// edge can go outside 0..1.
Vec2 ScrollRect::normalizedPosition() const {
    Bounds view = ViewBounds(), c = ContentBounds();
    auto axis = [](float viewMin, float contentMin, float contentSize, float viewSize) {
        float range = contentSize - viewSize;
        // Nothing to scroll, so there is no length to divide by; the answer just tells to which
        // side the content is shifted.
        if (range <= 0) return viewMin > contentMin ? 1.f : 0.f;
        return (viewMin - contentMin) / range;
    };
    return {axis(view.min.x, c.min.x, c.size().x, view.size().x),
            axis(view.min.y, c.min.y, c.size().y, view.size().y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedAxis(0, v);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedAxis(1, v);
}

void ScrollRect::SetNormalizedAxis(int axis, float v) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds view = ViewBounds(), b = ContentBounds();
    auto pick = [axis](Vec2 p) { return axis == 0 ? p.x : p.y; };
    float range = pick(b.size()) - pick(view.size());
    // Solves normalizedPosition for the content's lower edge: v of 0.5 with a range of 600 and a
    // view starting at 0 wants it at -300. It writes past SetContentPosition, so it also moves an
    // axis that is closed to dragging.
    float shift = pick(view.min) - v * range - pick(b.min);
    Vec2 p = c->anchoredPosition();
    (axis == 0 ? p.x : p.y) += shift;
    c->SetAnchoredPosition(p);
}

}  // namespace bm
