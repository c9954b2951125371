/*
 * Deals a stage's wall codes by looking up the stage's row and scattering its codes over the
 * targets that the row does not keep free.
 */
#include "challenge/block_spawner.h"

#include <string>

#include "engine/core/log.h"
#include "framework/helpers/random_util.h"

namespace bm {
namespace {

struct StageRow {
    std::vector<int> keptFree;
    std::vector<int> codes;
};

// Stages 1 to 6 map to rows 0 to 5; others, zero and negatives included, share kLater.
const StageRow& RowOf(int stage) {
    static const StageRow kRows[] = {
        {{0, 1, 2, 3}, {1, 1, 2}}, {{0}, {1, 1, 1, 2, 2, 3}},    {{0}, {1, 1, 2, 2, 2, 3, 3, 4}},
        {{0, 1, 2}, {3, 3, 3}},    {{0, 1, 2}, {3, 3, 3, 4, 4}}, {{0, 1, 2}, {3, 3, 4, 4, 4, 4}},
    };
    static const StageRow kLater = {{0, 1}, {2, 2, 2, 2, 3, 3, 5, 5}};
    return stage >= 1 && stage <= 6 ? kRows[stage - 1] : kLater;
}

}  // namespace

std::vector<int> BlockSpawner::GetStageDifficulity(int stage) {
    std::vector<int> codes(kTargetsPerStage, 0);
    const StageRow& row = RowOf(stage);
    // A row's codes must fit its free targets: kLater puts 8 codes on 10 - 2 = 8, filling them
    // all.
    RandomUtil::PutValues(codes, row.keptFree, row.codes);
    std::string line = "stage " + std::to_string(stage) + " difficulties:";
    for (int code : codes) line += " " + std::to_string(code);
    Log::Info(line);
    return codes;
}

}  // namespace bm
