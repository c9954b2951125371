#pragma once
// The rectangle of a UI object inside its parent's: anchors (fractions of the parent rectangle),
// a pivot (fraction of its own), the pivot's offset from the anchors and the size beyond the
// anchors' span. It places the object's Transform, so world positions of UI objects are what
// Transform::position() says; a Transform moved directly (by a tween, a drag) moves the
// anchored position with it. Templates write it as the object key "rect":
//   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//            "anchoredPosition": [0, 0], "size": [100, 100], "offsetMin": [10, 10],
//            "offsetMax": [-10, -10], "scale": 1, "rotation": 0}
// "size" is the size beyond the anchors' span (100 on an axis whose anchors meet, 0 on a
// stretched one unless written).

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bm {

class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The object's rect transform, added (centre anchors, 100 x 100) when it has none.
    static RectTransform* Of(GameObject* object);

    void Fields(FieldReader& f) override;
    void Awake() override { Apply(); }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size on one axis whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with the given size (layout groups).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In the object's own space: x and y are the lower left corner relative to the pivot.
    Rect rect() const { return rect_; }
    Vec2 size() const { return {rect_.width, rect_.height}; }
    // Lower left, upper left, upper right, lower right, in world space.
    void GetWorldCorners(Vec3 corners[4]) const;

    // Places the transform from the anchors inside the parent's current rectangle; the children
    // follow when the rectangle changed. Called by every setter, by Awake and after re-parenting.
    void Apply();

private:
    friend class Canvas;
    Rect ParentRect() const;
    // Where the anchors put the pivot in the parent's space, before the anchored position.
    Vec2 AnchorReference() const;
    void Sync() const;
    // A root canvas sets its own rectangle and placement.
    void SetDriven(Vec2 size);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Rect rect_{-50, -50, 100, 100};
    mutable Vec2 applied_{};
    mutable bool everApplied_ = false;
    mutable const Transform* appliedParent_ = nullptr;
    bool driven_ = false;
    Vec2 drivenSize_{};
};

// Registers the "rect" template key.
void RegisterRectKey();

}  // namespace bm
