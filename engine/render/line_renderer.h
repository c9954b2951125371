#pragma once
// A polyline through its positions, in world space or in its object's space: width and colour
// blend from start to end along the line's length, corners and ends are rounded with that many
// extra vertices, and it may close into a loop.

#include <vector>

#include "engine/render/renderer.h"

namespace bm {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    int numCornerVertices = 0;
    int numCapVertices = 0;

    void Fields(FieldReader& f) override;
    void Draw(RenderContext& context) override;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last position (or the origin), or drops the tail.
    void SetPositionCount(int count);
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    const std::vector<Vec3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }

private:
    std::vector<Vec3> positions_;
};

}  // namespace bm
