#pragma once
// The in-level star meter: how much of the best result the ink used so far still allows, as a
// bar and a percentage.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Slider;
class Text;

class StarProgress : public Component {
public:
    Weak<Slider> slider;
    Weak<Text> progressText;
    int threeStarLen = 0;
    int twoStarLen = 0;

    void Fields(FieldReader& f) override;

    void SetTargetLength(int twoStarInk, int threeStarInk);
    void UpdateLineLength(int inkUsed);

    // Three-star ink keeps the upper third, two-star ink the middle one; the last third runs out
    // at twice the two-star ink.
    static float MeterValue(int inkUsed, int threeStarInk, int twoStarInk);
};

}  // namespace bm
