#pragma once
// The star table: stars per level by star slot and the chapter last unlocked with coins, kept
// in the star file; the per-chapter sums are rebuilt after loading and never stored.

#include <optional>
#include <vector>

namespace bm {

class StarInfos {
public:
    static constexpr int TutorialLevelCountInList = 10;

    std::vector<int> starNumPerLevel;  // index = star slot; index 0 is unused and holds 0
    int maxUnlockedChapter = 0;
    std::vector<int> starNumPerChapter;  // index = chapter id - 1; not stored

    // The star slot of a level order with tutorialCount tutorial levels. Ten slots are always
    // kept for the tutorial chapter, so the first level after it takes slot 11 whatever the
    // tutorial's length. The slot is also the index into starNumPerLevel.
    static int Slot(int order, int tutorialCount);

    bool operator==(const StarInfos&) const = default;
};

}  // namespace bm
