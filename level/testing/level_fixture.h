#pragma once
// The game fixture for level tests: the test assets (the level scenes Level901 and Level902 under
// Scenes/, with a tilted ledge and the ball on it, a goal below its lower end, a floor, a hazard,
// a block and a crate), the level's component types, a level configuration chosen by the test,
// and helpers to touch the screen at world points and to step whole physics steps.

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/testing/data_fixture.h"
#include "engine/core/math.h"

namespace bm {

// The configuration entry of the test level.
struct LevelSpec {
    int lines = 0;
    int ink = 0;
    int twoStarInk = 30;
    int threeStarInk = 10;
    std::string nextTip;
};

class LevelFixture : public DataFixture {
protected:
    // The test level's real id; its scene is Scenes/Level901. Level 902 follows it.
    static constexpr int kLevelId = 901;

    // A five-level tutorial, then a chapter in which level 901 has this display number (levels
    // without a scene before it), followed by 902.
    static nlohmann::json Config(int displayLevel = 1, const LevelSpec& entry = {});
    // Level 901 as tutorial level number place (1 to 5), 902 after it.
    static nlohmann::json TutorialConfig(int place, const LevelSpec& entry = {});

    void SetUp() override;
    void TearDown() override;

    // Starts the game data (from the test assets), then puts this configuration in force.
    void StartData(const nlohmann::json& config);
    // Loads the scene of a level's real id and runs one physics step.
    void OpenLevel(int realId = kLevelId);

    // Frames of exactly one physics step each.
    void Steps(int count = 1);
    void StepsFor(float seconds);
    // The finger at a world point of the level camera (which stands at the origin).
    void DownAt(Vec2 world);
    void MoveTo(Vec2 world);
    void UpAt(Vec2 world);
    // A stroke through world points, one point per physics step, lifted at the last one.
    void Stroke(std::initializer_list<Vec2> points);
    void Stroke(const std::vector<Vec2>& points);
    // A tap without movement.
    void Tap(Vec2 world);
    // A hint group's path of the current level, sampled as the painter samples a hint; empty,
    // with a failure, when the level has no such path.
    static std::vector<Vec2> HintPath(size_t group = 0);
    // Draws the first hint path as one stroke: the level's own solution.
    void DrawHintPath();

    static Vec2 ToReference(Vec2 world);
};

}  // namespace bm
