#pragma once
// Scripted input: JSON lines, each an action at a time "at" in seconds of unscaled time since
// start, with points in reference pixels of the 1080 x 1920 portrait screen, origin top left:
//   {"at":1.0,"touch":"down","x":540,"y":1500}   ("move", "up")
//   {"at":1.0,"tap":[540,1500]}
//   {"at":1.0,"drag":[[200,1200],[500,1250],[900,1200]],"duration":0.6}
//   {"at":2,"key":"back"}   {"at":3,"screenshot":"out.png"}   {"at":4,"quit":true}

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bm {

struct ScriptAction {
    enum class Kind { Down, Move, Up, Back, Screenshot, Quit };
    double at = 0;
    Kind kind = Kind::Down;
    Vec2 point;        // reference pixels, origin top left
    std::string file;  // for screenshots
};

class InputScript {
public:
    static constexpr float kReferenceWidth = 1080;
    static constexpr float kReferenceHeight = 1920;

    // Nothing, with the line number and the reason in error, when a line is malformed.
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    // Feeds the input events due by now; returns the other actions that came due.
    std::vector<ScriptAction> Advance(double now);
    bool finished() const { return next_ >= actions_.size(); }
    // When the next action is due; a very large number once all have run.
    double nextAt() const { return finished() ? 1e18 : actions_[next_].at; }
    const std::vector<ScriptAction>& actions() const { return actions_; }

    // A reference point in screen pixels (origin bottom left) of the current screen.
    static Vec2 ToScreen(Vec2 reference);

private:
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
};

}  // namespace bm
