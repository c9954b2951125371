#pragma once
// A fading line behind a moving object: it records where the object was over the last `time`
// seconds of game time and draws a polyline from the object (start) back to the oldest point
// (end). A time of 0 removes the trail at once.

#include <deque>

#include "engine/render/renderer.h"

namespace bm {

class TrailRenderer : public Renderer {
public:
    float time = 5;
    float minVertexDistance = 0.1f;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    int numCornerVertices = 0;
    int numCapVertices = 0;
    bool emitting = true;

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void LateUpdate() override;
    bool Animating() const override { return !points_.empty(); }
    void Draw(RenderContext& context) override;

    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

private:
    struct Point {
        Vec2 position;
        double time;
    };
    void Forget(double now);
    std::deque<Point> points_;  // oldest first
};

}  // namespace bm
