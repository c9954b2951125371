#pragma once
// Opens SDL's video without the X input method's compose table. The game reads keys, never typed
// text, and the parse of the locale's table alone took longer than the rest of SDL's start-up,
// before the window could show.

#include <functional>

namespace bm {

// Runs init with XCOMPOSEFILE naming an empty file and gives back what it returned. The variable
// is as it was afterwards, so a program started later (the browser of a link) keeps the player's.
int WithoutComposeTable(const std::function<int()>& init);

}  // namespace bm
