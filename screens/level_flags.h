#pragma once
// The flags a level attempt leaves for the next one: cleared when the player leaves the level
// for a list or home.

namespace bm {

// Float hint shown, free hint, ad loaded, skip level and spin button, all false.
void ClearLevelFlags();

}  // namespace bm
