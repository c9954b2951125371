/*
 * Fills a row of images from the left by switching their game objects on or off.
 */
#include "platform/player_star.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/ui/ui_image.h"

namespace bm {

void PlayerStar::Fields(FieldReader& f) {
    f("star1", star1)("star2", star2)("star3", star3);
}

void PlayerStar::SetStarCount(int stars) {
    const Weak<UiImage>* images[] = {&star1, &star2, &star3};
    // A count of 2 gives on, on, off; an image whose weak reference is empty is skipped.
    for (int k = 0; k < 3; ++k)
        if (*images[k]) (*images[k])->gameObject()->SetActive(stars > k);
}

}  // namespace bm
