#pragma once
// The size of a win screenshot and of a level-list cell, fixed the first time it is read.

namespace bm {

class Size {
public:
    // The screen width in pixels.
    static int width();
    // The screen height less a 6.4th of it, truncated (1620 on a 1920-pixel screen).
    static int height();
    static void ResetForTests();
};

}  // namespace bm
