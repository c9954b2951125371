#pragma once
// The command line of the brightmoss executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bm {

struct Options {
    bool headless = false;
    bool renderEveryFrame = false;
    std::string dataDir;    // empty: $XDG_DATA_HOME/brightmoss
    std::string assetsDir;  // empty: found beside the executable or the source tree
    std::string scene;      // empty: the splash scene
    std::optional<long> frames;
    std::optional<double> seconds;
    std::string script;
    std::string screenshot;
    std::optional<std::uint64_t> seed;
    std::string lang;
    std::string androidSide = "desktop";  // off, desktop, or script:FILE
    std::string notification;             // launched from this notification (desktop side)
    std::string traceEvents;              // JSON lines of every bus dispatch and registry event
    std::string renderer = "auto";        // auto, gpu or software (a window only)
    bool help = false;
};

// Nothing, with a one-line reason in error, for a bad command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace bm
