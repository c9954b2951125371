#pragma once
// Shapes that draw themselves: a polygon obstacle outlined and filled from its collider's
// points in the theme's obstacle colour, the outline of a box's unit square, and the rope of a
// distance joint.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class DistanceJoint2D;
class LineRenderer;
class PolygonCollider2D;

class StaticPolygon : public Component {
public:
    Weak<PolygonCollider2D> collider;
    Weak<LineRenderer> lineRenderer;

    void Awake() override;
    void Start() override;
    void FillPolygon();
};

class DrawRectOutline : public Component {
public:
    Weak<LineRenderer> lineRenderer;

    void Awake() override;
};

class DrawDistanceLine : public Component {
public:
    Weak<DistanceJoint2D> joint;
    Weak<LineRenderer> lineRenderer;

    void Awake() override;
    void Update() override;
};

}  // namespace bm
