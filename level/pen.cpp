/*
 * The tilt runs from 5 to just under 35 degrees and repeats every 2 units: length 3 gives 20.
 */
#include "level/pen.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace bm {

float Pen::AngleFor(float length) {
    float half = length / 2;
    return 30 * (half - std::floor(half)) + 5;
}

void Pen::UpdateLineLength(float length) {
    Tweens::Rotate(transform(), AngleFor(length), 0.1f);
}

}  // namespace bm
