#pragma once
// Brings the game's start-up scene up once per fuzzing process, with the desktop Android side
// keeping its files in a temporary data folder, so a target can feed the bridge objects.

#include <filesystem>

namespace bm::fuzz {

// Quiet logs, registered components, the Splash scene loaded; the data folder it uses.
const std::filesystem::path& BootGame();
// Runs frames so queued messages and tweens are handled.
void StepFrames(int frames);

}  // namespace bm::fuzz
