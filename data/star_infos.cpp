/*
 * Shifts orders past the tutorial by the difference between two tutorial counts.
 */
#include "data/star_infos.h"

namespace bm {

int StarInfos::Slot(int order, int tutorialCount) {
    if (order <= tutorialCount || tutorialCount == TutorialLevelCountInList) return order;
    return order - tutorialCount + TutorialLevelCountInList;
}

}  // namespace bm
