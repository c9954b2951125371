#pragma once
// Plays every configured level's own solution headless and checks each scene against what the
// level code looks up in it; the failures are listed by level id.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bm {

// What one play of a level's solution measured.
struct LevelRun {
    int inkUsed = 0;
    float seconds = 0;  // from the end of the stroke to the end of the attempt
    bool won = false;
    std::vector<Vec2> ballPath;  // the ball every 0.2 s
    std::string layout;          // the level objects' tags and places, to spot repeated levels
};

struct LevelFailure {
    int levelId = 0;
    std::string what;
};

class LevelChecker {
public:
    // Game time the solution has to win in, counted from the end of its stroke.
    static constexpr float kWinWithinSeconds = 15;

    // How far off a person may draw the hint, in world units.
    static constexpr float kShift = 0.1f;

    // A way a person draws the hint: a stroke of that many seconds (0: one touch per sampled
    // point, as the checker draws it), shifted.
    struct StrokeVariant {
        float seconds = 0;
        Vec2 shift;
        std::string Name() const;
    };
    // Strokes of 0.5 to 1.2 s, and the hint shifted in eight directions.
    static std::vector<StrokeVariant> Variants();

    // The level ids of the play list, chapter after chapter.
    static std::vector<int> ConfiguredLevels();
    // The levels of the drawing challenges, challenge after challenge. They have no entry in
    // the play list and no stars: their solution only has to win.
    static std::vector<int> ChallengeLevels();
    // The stickman story levels, played at orders 6 to 10 only in the stickman test mode; the
    // checker turns that mode on while it checks one of them.
    static std::vector<int> StoryLevels();

    // Needs a running headless world with the game data started and the level components
    // registered. Loads the level's scene and checks it; wakes it with a tap, which must not
    // win; then loads it again, draws its hint path as one stroke and runs the world until the
    // attempt ends, which must be a three-star win; drawn faster, slower or shifted a little it
    // must still win; and the hint line as the game lays it must win as well.
    static std::vector<std::string> Check(int levelId, LevelRun* run = nullptr);
    // Also lists a level whose layout repeats an earlier one's.
    static std::vector<LevelFailure> CheckAll(const std::vector<int>& levelIds);
    // One line per failure: "Level 7: what".
    static std::string Report(const std::vector<LevelFailure>& failures);

    // The points a finger follows to draw a level's hint: the path sampled evenly, as the
    // painter samples it when it swaps a stroke for the hint line.
    static std::vector<Vec2> HintStroke(int levelId, std::string& error);
};

}  // namespace bm
