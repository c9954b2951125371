#pragma once
// A pen sprite that tilts with the length of a line.

#include "engine/core/component.h"

namespace bm {

class Pen : public Component {
public:
    // Turns the object, over 0.1 s, to 30 x frac(length / 2) + 5 degrees.
    void UpdateLineLength(float length);
    static float AngleFor(float length);
};

}  // namespace bm
