#pragma once
// The arcade's wall builder: it deals a stage's difficulty codes (the navigator needs them when
// a run begins) and builds, per target, the wall of one or two blocks the code names, on a
// vertical line between the ball and the target's resting place. The building half lives with
// the arcade's scene pieces (block_spawner_walls.cpp), above level play's moving blocks.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace bm {

class ChallengeBall;
class GameObject;
class VerticalTranslate;

class BlockSpawner : public Component {
public:
    static constexpr int kTargetsPerStage = 10;

    std::string squarePrefab;
    std::string dangerPrefab;
    // A template whose root moves with a `VerticalTranslate`.
    std::string translatePrefab;
    Weak<ChallengeBall> ball;

    // Ten codes, one per target of the stage: 0 (no wall) except the stage's codes, each put at
    // its own random position among those the stage does not keep free.
    static std::vector<int> GetStageDifficulity(int stage);

    void Fields(FieldReader& f) override;
    void Init(ChallengeBall* newBall);
    // The wall's blocks for a target on the left or the right; none for code 0.
    std::optional<std::vector<GameObject*>> Spawn(int difficulty, bool inLeft);
    GameObject* Create(const std::string& prefab, Vec3 position);
    VerticalTranslate* CreateTranslate(const std::string& prefab, Vec3 position);

private:
    enum class Kind { Plain, Danger };

    float BallX() const;
    float BallRadius() const;
    // One block of the kind, h tall, at (x, y).
    GameObject* Block(Kind kind, float x, float y, float h);
    void GapPair(std::vector<GameObject*>& out, Kind upper, Kind lower, bool below, float x);
    void Moving(std::vector<GameObject*>& out, float x, float y, float min, float max, float speed);
    void Family1(std::vector<GameObject*>& out, float x);
    void Family2(std::vector<GameObject*>& out, float x);
    void Family3(std::vector<GameObject*>& out, float x);
    void Family4(std::vector<GameObject*>& out, float x);
};

}  // namespace bm
