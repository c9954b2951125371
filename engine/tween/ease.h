#pragma once
// Easing curves: progress 0..1 in, eased progress out (back overshoots, so values may leave
// 0..1 on the way). Flash goes to the end, back to the start and to the end again, a blink.

namespace bm {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
};

inline constexpr float kBackOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = kBackOvershoot);

}  // namespace bm
