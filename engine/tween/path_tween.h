#pragma once
// A position tween along the polyline from where the object is when it starts through a list of
// points, at an even speed along the way.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace bm {

class PathTween : public Tween {
public:
    PathTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set,
              std::vector<Vec3> points, float duration);

    const std::vector<Vec3>& path() const { return path_; }
    // The point at a distance fraction 0..1 of the path.
    Vec3 PointAt(float fraction) const;

protected:
    float OwnDuration() const override { return duration_; }
    void Begin() override;
    void Show(float time, bool restarted) override;

private:
    std::function<Vec3()> get_;
    std::function<void(const Vec3&)> set_;
    std::vector<Vec3> points_;
    std::vector<Vec3> path_;
    std::vector<float> lengths_;  // from the start to each point of path_
    float duration_;
};

}  // namespace bm
