#pragma once
// Finds and loads the media modules beside the executable (or one folder up, where the test
// programs' builds keep them) the first time each is asked for. A missing or mismatched module is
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
    // The video module: the same table with only its video calls, which play MP4 files on far
    // fewer libraries. Null when it cannot be loaded (logged once); then videos take Get's.
    static const BmMediaApi* Video();
    // Whether there is a module to play a video with, without loading one: cheap enough for a
    // page's start. Once loading was tried, whether it worked.
    static bool Present();
    // Whether the media module (or the video module) has been loaded, or tried, in this process.
    static bool tried();
    static bool videoTried();
    // Looks in this folder only; before the first Get (tests of a program without it).
    static void SearchOnlyIn(const std::filesystem::path& folder);
};

}  // namespace bm
