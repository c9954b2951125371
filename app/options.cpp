/*
 * Reads the command line from left to right into an Options value and stops at the first mistake
 * with a one-line reason. Options that take a value consume the next argument through one shared
 * helper, and those with a fixed set of values are checked on the spot, so later code need not
 * report a bad name. Given twice, an option keeps its last value.
 */
#include "app/options.h"

#include <charconv>

#include "android/desktop_side.h"

namespace bm {
namespace {
// The whole text must be the number. from_chars stops at the first character that does not fit, so
// "10x" leaves ptr short of the end and fails. Leading spaces and a plus sign are not accepted,
// and a number too large for T comes back as an error.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}
}  // namespace

// A raw string, so line breaks and spaces are printed exactly as they stand here.
const char* UsageText() {
    return R"(usage: brightmoss [options]
  --headless              no window: offscreen software rendering, dummy audio, fast clock
  --render-every-frame    headless: draw every frame, not only the captured ones
  --data-dir DIR          where progress and preferences live ($XDG_DATA_HOME/brightmoss)
  --assets DIR            the assets folder (default: found beside the executable)
  --scene NAME            start in this scene instead of the splash
  --frames N              quit after N frames
  --seconds S             quit after S seconds of the game clock
  --script FILE           play scripted input (JSON lines)
  --screenshot FILE       write a PNG of the last frame when quitting
  --seed N                fix the shared random generator
  --lang CODE             stands for the phone's system language
  --android-side MODE     off, desktop (default) or script:FILE (see docs/android-side.md)
  --notification TAG      the launch came from a notification: hint_video, video_like:REALID,
                          stickman, super_bundle, challenge or reward:TAG
  --trace-events FILE     write every bus dispatch and registry event as a JSON line
  --renderer KIND         the window's renderer: auto (default), gpu or software
  --help                  show this text
)";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option afterwards. An empty
        // value is refused like a missing one, because elsewhere an empty string in Options means
        // that the option was not given.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Only sets a flag; the remaining arguments are still read, and a mistake among them
            // is reported instead of the help.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--render-every-frame") {
            o.renderEveryFrame = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (a == "--android-side") {
            if (!value(o.androidSide)) return std::nullopt;
            // The prefix alone is 7 characters long, so "script:" without a file name is refused.
            bool script = o.androidSide.rfind("script:", 0) == 0 && o.androidSide.size() > 7;
            if (o.androidSide != "off" && o.androidSide != "desktop" && !script) {
                error = "--android-side takes off, desktop or script:FILE, not " + o.androidSide;
                return std::nullopt;
            }
        } else if (a == "--notification") {
            if (!value(o.notification)) return std::nullopt;
            // Checked by the Android side's own rule, so the accepted tags are defined in one
            // place.
            if (!android::DesktopSide::ValidNotificationTag(o.notification)) {
                error = "unknown notification " + o.notification + " (see --help)";
                return std::nullopt;
            }
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return std::nullopt;
            if (o.renderer != "auto" && o.renderer != "gpu" && o.renderer != "software") {
                error = "--renderer takes auto, gpu or software, not " + o.renderer;
                return std::nullopt;
            }
        } else if (a == "--trace-events") {
            if (!value(o.traceEvents)) return std::nullopt;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            // Zero is refused as well: RunGame compares after counting a frame, so it could not
            // run fewer than one.
            if (!ParseNumber(v, n) || n <= 0) {
                error = "--frames needs a positive whole number, not " + v;
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // Written as a negated comparison so that "nan" is refused too; a test for s <= 0
            // would let it through.
            if (!ParseNumber(v, s) || !(s > 0)) {
                error = "--seconds needs a positive number, not " + v;
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            // Unsigned, so "-1" does not parse, while 0 is a valid seed.
            std::uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, n)) {
                error = "--seed needs a whole number, not " + v;
                return std::nullopt;
            }
            o.seed = n;
        } else {
            // Words without dashes end up here too, as the program takes no plain arguments.
            error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace bm
