#pragma once
// The desktop program: sets up SDL, the engine and the folders from the options, then runs the
// frame loop in a window or headless until asked to quit.

#include "app/options.h"

namespace bm {

// The process exit code: 0 on a normal quit, 2 for a bad set-up (missing file, unknown scene).
int RunGame(const Options& options);

}  // namespace bm
