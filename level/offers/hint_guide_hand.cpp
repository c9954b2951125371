#include "level/offers/hint_guide_hand.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/template/template.h"
#include "engine/ui/text.h"

namespace bm {

void HintGuideHand::Fields(FieldReader& f) {
    f("titleText", titleText);
}

GameObject* HintGuideHand::ShowOn(Transform& parent, Vec3 offset) {
    GameObject* hand = Templates::Instantiate(kTemplate, &parent);
    if (hand) hand->transform().SetPosition(hand->transform().position() + offset);
    return hand;
}

}  // namespace bm
