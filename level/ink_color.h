#pragma once
// The colour strokes are drawn in. Follows the player's ink colour once the cosmetics catalogue
// is in place; until then every line is drawn in the default black ink.

#include "engine/core/math.h"

namespace bm {

inline Color CurrentLineColor() {
    return Color::Black();
}

}  // namespace bm
