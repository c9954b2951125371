#pragma once
// Brings the arcade's targets in, one at a time, alternately from the left and the right screen
// edge; the first after a start is always the first template at a fixed height.

#include <string>
#include <vector>

#include "challenge/arcade/challenge_item.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace bm {

class Spawner : public Component {
public:
    static constexpr float TargetX = 3.0f;

    // Target templates, each with a `ChallengeItem` on its root.
    std::vector<std::string> spawnPrefabs;
    bool InLeft = false;
    ChallengeItem::DirectionType direction = ChallengeItem::DirectionType::None;
    int currentIndex = -1;

    void Fields(FieldReader& f) override;

    void StartSpawn(bool inLeft);
    void Next() { Spawn(); }
    void TurnReverseDirection() { InLeft = !InLeft; }
    // The target on screen, null when none is.
    ChallengeItem* Current() const { return current_.Get(); }

private:
    void Spawn();

    Weak<ChallengeItem> current_;
};

}  // namespace bm
