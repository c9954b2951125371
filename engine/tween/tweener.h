#pragma once
// A tween of one value of any of the engine's value types, read and written through a getter
// and a setter; it starts from what the getter gives when its delay is over.

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace bm {

template <class T>
class Tweener : public Tween {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                      std::is_same_v<T, Color>,
                  "tween a float, Vec2, Vec3 or Color");

public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Made through Tweens::To and the helpers, which also start it.
    Tweener(Getter get, Setter set, T end, float duration)
        : get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          duration_(std::max(0.f, duration)) {}

    T startValue() const { return start_; }
    T endValue() const { return end_; }
    // Where it goes from now on.
    Tweener& ChangeEndValue(T end) {
        end_ = end;
        return *this;
    }

protected:
    float OwnDuration() const override { return duration_; }
    void Begin() override {
        if (get_) start_ = get_();
    }
    void Show(float time, bool) override {
        T v = Mix(start_, end_, Progress(time));
        if (snapping()) v = Snap(v);
        if (set_) set_(v);
    }

private:
    static T Mix(const T& a, const T& b, float t) {
        if constexpr (std::is_same_v<T, Color>)
            return Color::Lerp(a, b, t);
        else
            return a + (b - a) * t;
    }
    static T Snap(const T& v) {
        if constexpr (std::is_same_v<T, float>)
            return std::round(v);
        else if constexpr (std::is_same_v<T, Vec2>)
            return {std::round(v.x), std::round(v.y)};
        else if constexpr (std::is_same_v<T, Vec3>)
            return {std::round(v.x), std::round(v.y), std::round(v.z)};
        else
            return v;
    }

    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    float duration_;
};

}  // namespace bm
