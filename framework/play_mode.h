#pragma once
// Whether play is in challenge mode: levels come from the challenge catalogue. Scene navigation
// sets it; the game data, below navigation, reads it here.

namespace bm {

struct PlayMode {
    static inline bool challenge = false;
};

}  // namespace bm
