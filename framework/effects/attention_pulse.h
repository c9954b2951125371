#pragma once
// The nudge that draws the eye to a video or offer button: a still moment, then two swells,
// over and over. The caller picks the clock and links it to the button's life.

#include <memory>

namespace bm {

class Sequence;
class Transform;

// Waits `wait`, then twice scales to 1.1 in 0.2 s and back in 0.2 s with 0.1 s between; loops.
std::shared_ptr<Sequence> AttentionPulse(Transform& target, float wait);

}  // namespace bm
