#pragma once
// The game's fixed frame fitted into a window of any shape: scaled to fit, centred, with black
// bars on the two spare sides. The picture and the pointer both go through it, so a click lands
// where the player sees it.

#include "engine/core/math.h"

namespace bm {

struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;  // the frame's place in output pixels

    // The frame of gameWidth x gameHeight in an output of outputWidth x outputHeight pixels.
    static Letterbox Fit(int outputWidth, int outputHeight, int gameWidth, int gameHeight);

    // An output pixel in game pixels (origin top left). A point in a bar is clamped to the
    // frame's nearest edge; the result says whether it lay on the frame itself.
    bool ToGame(Vec2 output, int gameWidth, int gameHeight, Vec2& game) const;
};

}  // namespace bm
