/*
 * Turns linear progress into eased progress. Evaluate defines the in-curves as small lambdas and
 * derives the others from them: out by mirroring, in-out by joining two halves. Bounce goes the
 * other way, with OutBounce as the base curve and the in-curve mirrored from it.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace bm {
namespace {

// Four parabolas that meet at 1. Since k is d squared, the first reaches 1 at t = 1/d; the later
// ones dip to 0.75, 0.9375 and 0.984375 at their middles and are back at 1 where the next begins.
float OutBounce(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// An in-curve made into in-out: the first half speeds up, the second slows down.
template <class F>
float InOut(F in, float t) {
    // For the quadratic curve, t = 0.75 gives 1 - in(0.5) / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t, float s) {
    // Pins both ends exactly; the exponential curve alone would start near 0.001, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return x * x * x; };
    auto quart = [](float x) { return x * x * x * x; };
    auto expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
    auto circ = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
    // Negative while x is below s / (s + 1), which is the pull back: with the default s, x = 0.5
    // gives about -0.088.
    auto back = [s](float x) { return x * x * ((s + 1) * x - s); };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    auto out = [t](auto in) { return 1 - in(1 - t); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return out(quad);
        case Ease::InOutQuad:
            return InOut(quad, t);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return out(cubic);
        case Ease::InOutCubic:
            return InOut(cubic, t);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return out(quart);
        case Ease::InOutQuart:
            return InOut(quart, t);
        case Ease::InExpo:
            return expo(t);
        case Ease::OutExpo:
            return out(expo);
        case Ease::InOutExpo:
            return InOut(expo, t);
        case Ease::InCirc:
            return circ(t);
        case Ease::OutCirc:
            return out(circ);
        case Ease::InOutCirc:
            return InOut(circ, t);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return out(back);
        case Ease::InOutBack: {
            // InOut halves the curve and its dip with it. The larger factor makes up for that, so
            // the default still dips by about 0.1.
            float s2 = s * 1.525f;
            auto wide = [s2](float x) { return x * x * ((s2 + 1) * x - s2); };
            return InOut(wide, t);
        }
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(bounce, t);
        case Ease::Flash: {
            // Three legs, the middle one running backwards: t = 0.4 gives x = 1.2, leg 1 and f =
            // 0.2, so the result is 0.8.
            float x = t * 3;
            int leg = static_cast<int>(x);
            float f = x - static_cast<float>(leg);
            return leg % 2 == 0 ? f : 1 - f;
        }
    }
    return t;
}

}  // namespace bm
