#pragma once
// Small scenes for the level objects: the test level opened with its ball awake and moved where
// a test wants it, and helpers that put plain blocks, triggers and bodies under "Level".

#include <string>

#include "engine/core/math.h"
#include "level/testing/level_fixture.h"

namespace bm {

class GameObject;
class Rigidbody2D;

class ObjectSceneFixture : public LevelFixture {
protected:
    void SetUp() override;

    // The test level's ball, woken by the controller as the first line would, and placed.
    GameObject* WakeBallAt(Vec2 at, Vec2 velocity = {});
    Rigidbody2D* BallBody();
    // An object under "Level" with a box collider (a trigger when asked) and a sprite.
    GameObject* Box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false,
                    const std::string& tag = "Ground");
    // The attempt's end: 1 won, 0 lost, -1 still running.
    static int Outcome();
};

}  // namespace bm
