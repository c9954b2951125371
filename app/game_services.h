#pragma once
// Start-up and shut-down of the game's own services around the engine: the Android side in the
// chosen mode, the component types of the game folders, the event trace and the registry.

#include <filesystem>
#include <string>

#include "app/options.h"

namespace bm {

// False, with a one-line reason in error, when the Android side's script cannot be used or the
// trace file cannot be written.
bool StartGameServices(const Options& options, const std::filesystem::path& dataDir,
                       std::string& error);
void StopGameServices();

}  // namespace bm
