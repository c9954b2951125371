#pragma once
// The arcade's wall builder; for now only the dealing of a stage's difficulty codes, which the
// navigator needs when a run begins. The walls themselves come with the arcade scene.

#include <vector>

namespace bm {

class BlockSpawner {
public:
    static constexpr int kTargetsPerStage = 10;

    // Ten codes, one per target of the stage: 0 (no wall) except the stage's codes, each put at
    // its own random position among those the stage does not keep free.
    static std::vector<int> GetStageDifficulity(int stage);
};

}  // namespace bm
