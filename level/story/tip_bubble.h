#pragma once
// How the stickman tips come and go: the speech bubble slides in from the left while the screen
// dims, and leaves to the right while the dimming fades, all on real time (the tips stop play).

#include <functional>
#include <memory>

namespace bm {

class Object;
class RectTransform;
class Sequence;
class UiImage;

struct TipSlide {
    float delay = 0;  // before anything moves
    float fade = 0;   // the panel dimming to its alpha
    float slide = 0;  // the bubble back to its place, out-back
};

// Puts the bubble 800 units left of its place and plays it back in; null parts are skipped.
// The sequence dies with `link`.
std::shared_ptr<Sequence> SlideTipIn(UiImage* panel, RectTransform* bubble, const TipSlide& how,
                                     const Object* link);

// Fades the panel out and moves the bubble `right` units to the right, both in 0.4 s; then done.
std::shared_ptr<Sequence> SlideTipOut(UiImage* panel, RectTransform* bubble, float right,
                                      std::function<void()> done, const Object* link);

}  // namespace bm
