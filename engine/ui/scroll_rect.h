#pragma once
// A scroll view: a finger drags its content inside the viewport; on release the content goes on
// with its speed and slows down (inertia), and is held inside the viewport either at once
// (clamped) or by springing back (elastic). Runs on real time. The normalized position is
// 0..1 on each axis (0 left, 0 bottom). Template: "onValueChanged": [...] (a Vec2).

#include "engine/core/object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace bm {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;  // its own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the speed left after one second
    UiEvent<Vec2> onValueChanged;

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    // The content's rectangle in the viewport's space, grown to the viewport where smaller.
    Bounds ContentBounds() const;
    Vec2 Offset(Vec2 delta) const;
    void SetNormalizedAxis(int axis, float v);
    void SetContentPosition(Vec2 position);

    bool dragging_ = false;
    Vec2 velocity_{};
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previousPosition_{};
    Bounds previousContent_{};
    Bounds previousView_{};
    bool hasPrevious_ = false;
};

}  // namespace bm
