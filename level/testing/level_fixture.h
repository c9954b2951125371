#pragma once
// The game fixture for level tests: the test assets (a small level scene under Scenes/), the
// level's component types, a level configuration written by the test, the game data started
// from it, and helpers to touch the screen at world points and to step whole physics steps.

#include <string>

#include <nlohmann/json.hpp>

#include "data/testing/data_fixture.h"
#include "engine/core/math.h"

namespace bm {

class LevelFixture : public DataFixture {
protected:
    // The test level's real id; its scene is Scenes/Level<id>.
    static constexpr int kLevelId = 901;
    // The id of a tutorial level that stands on the same scene layout.
    static constexpr int kTutorialId = 951;

    void SetUp() override;
    void TearDown() override;

    // A configuration with a two-level tutorial chapter (951, 952) and a chapter of the test
    // levels 901 to 903; the entry of level 901 takes the given limits and star ink.
    static nlohmann::json Config(int linesLimit = 0, int inkLimit = 0, int twoStarInk = 30,
                                 int threeStarInk = 10);
    // Starts the game data on this configuration, level 901 passed up to the one before.
    void StartData(const nlohmann::json& config);
    // Loads the level scene of a real id and runs its first frame.
    void OpenLevel(int realId = kLevelId);

    // Whole physics steps (frames of 0.02 s), so each frame reads the finger once.
    void Steps(int count = 1);
    void StepsFor(float seconds);
    // The finger at a world point of the level camera.
    void DownAt(Vec2 world);
    void MoveTo(Vec2 world);
    void UpAt(Vec2 world);
    // A stroke through world points, one point per physics step, finger lifted at the end.
    void Stroke(std::initializer_list<Vec2> points);

    static Vec2 ToReference(Vec2 world);
};

}  // namespace bm
