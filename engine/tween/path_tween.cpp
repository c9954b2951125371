/*
 * Begin joins the current position and the given points into a polyline with running lengths; Show
 * turns eased progress into a distance along it, which PointAt looks up.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>

namespace bm {

PathTween::PathTween(std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                     std::vector<Vec3> points, float duration)
    : get_(std::move(get)),
      set_(std::move(set)),
      points_(std::move(points)),
      duration_(std::max(0.f, duration)) {}

void PathTween::Begin() {
    path_.clear();
    lengths_.clear();
    path_.push_back(get_ ? get_() : Vec3{});
    path_.insert(path_.end(), points_.begin(), points_.end());
    float total = 0;
    lengths_.push_back(0);
    for (size_t i = 1; i < path_.size(); ++i) {
        total += (path_[i] - path_[i - 1]).Length();
        lengths_.push_back(total);
    }
}

Vec3 PathTween::PointAt(float fraction) const {
    if (path_.empty()) return {};
    float total = lengths_.back();
    if (total <= 0) return path_.back();
    // Clamped, so an overshooting ease stops at the path's ends.
    float at = std::clamp(fraction, 0.f, 1.f) * total;
    // Finds the first point strictly beyond the distance, which skips repeated points. With
    // lengths 0, 3, 7 and a distance of 5, i is 2 and f is 0.5.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), at);
    if (it == lengths_.end()) return path_.back();
    size_t i = static_cast<size_t>(it - lengths_.begin());
    float span = lengths_[i] - lengths_[i - 1];
    float f = span > 0 ? (at - lengths_[i - 1]) / span : 1;
    return Vec3::Lerp(path_[i - 1], path_[i], f);
}

void PathTween::Show(float time, bool) {
    if (set_) set_(PointAt(Progress(time)));
}

}  // namespace bm
