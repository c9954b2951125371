#pragma once
// Finds and loads the media module beside the executable (or one folder up, where the test
// programs' builds keep it) the first time it is asked for. A missing or mismatched module is
// logged once; every caller then takes its own fallback.

#include <filesystem>
#include <string>

#include "engine/media/media_api.h"

namespace bm {

class MediaModule {
public:
    // Null when the module cannot be loaded; problem() says why. Safe from any thread.
    static const BmMediaApi* Get();
    static const std::string& problem();
    // Whether there is a module to load, without loading it: cheap enough for a page's start.
    // Once loaded (or tried), whether that worked.
    static bool Present();
    // Whether the module has been loaded (or tried) in this process.
    static bool tried();
    // Looks in this folder only; before the first Get (tests of a program without it).
    static void SearchOnlyIn(const std::filesystem::path& folder);
};

}  // namespace bm
