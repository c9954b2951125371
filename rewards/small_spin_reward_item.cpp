/*
 * Draws one prize cell and its two looks, plain and highlighted. The dialog calls SetItemValue
 * once for each cell, SetHilightShowing at each step of the run and SetSelected on the cell where
 * it stops. The bounce started there loops without end, so the cell keeps hold of it in order to
 * kill it.
 */
#include "rewards/small_spin_reward_item.h"

#include "engine/core/game_object.h"
#include "engine/template/field_reader.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace bm {
namespace {

constexpr float kPointerTravel = 10;  // a tenth of a world unit
constexpr float kIconHeight = 90;

}  // namespace

void SmallSpinRewardItem::Fields(FieldReader& f) {
    f("itemBg", itemBg)("itemImage", itemImage)("itemText", itemText);
    f("highlightImage", highlightImage)("topPointer", topPointer)("bottomPointer", bottomPointer);
    f("defaultBg", defaultBg)("selectedBg", selectedBg);
}

// The text is fixed by the type and not built from itemValue, so a changed amount in the dialog's
// rows needs its text changed here too. Types without a case leave both strings empty, which hides
// icon and text.
void SmallSpinRewardItem::SetItemValue(const SpinRewardItemValue& value) {
    using T = SpinRewardItemType;
    itemValue = value;
    std::string icon, text;
    switch (value.itemType) {
        case T::Hint:
            icon = "Images/ic_hint", text = "Free";
            break;
        case T::CoinPack50:
            icon = "Images/ic_coin", text = "+50";
            break;
        case T::CoinPackSmall:
            icon = "Images/ic_coin", text = "+100";
            break;
        case T::CoinPackMedium:
            icon = "Images/ic_coin", text = "+200";
            break;
        default:
            break;
    }
    if (itemImage) {
        itemImage->gameObject()->SetActive(!icon.empty());
        if (!icon.empty()) {
            itemImage->sprite = icon;
            // Must come before the size is read below, so that the scaling starts from the new
            // sprite's own size and not from the previous one's.
            itemImage->SetNativeSize();
            // Tall icons are brought down to the cell's height, keeping their proportions.
            if (auto* rect = itemImage->gameObject()->GetComponent<RectTransform>()) {
                // A 120 by 180 icon becomes 60 by 90; one of height 90 or less keeps its native
                // size.
                Vec2 size = rect->sizeDelta();
                if (size.y > kIconHeight && size.y > 0)
                    rect->SetSizeDelta({size.x * kIconHeight / size.y, kIconHeight});
            }
        }
    }
    if (itemText) {
        itemText->gameObject()->SetActive(!text.empty());
        itemText->text = text;
    }
}

bool SmallSpinRewardItem::Highlighted() const {
    return highlightImage && highlightImage->activeSelf();
}

// Switches the overlay, both pointers and the background sprite together, so one call with false
// fully restores the plain look.
void SmallSpinRewardItem::SetHilightShowing(bool showing) {
    if (highlightImage) highlightImage->SetActive(showing);
    if (topPointer) topPointer->gameObject()->SetActive(showing);
    if (bottomPointer) bottomPointer->gameObject()->SetActive(showing);
    if (itemBg) itemBg->sprite = showing ? selectedBg : defaultBg;
}

void SmallSpinRewardItem::SetSelected() {
    // Stops an earlier bounce, so that two never move the same pointers.
    if (bounce) bounce->Kill();
    bounce = Sequence::Create();
    // The offsets have opposite signs: the top pointer goes up 10 and the bottom one down 10, then
    // both return, 0.8 s for a round.
    for (auto [pointer, dy] : {std::pair{topPointer.Get(), kPointerTravel},
                               std::pair{bottomPointer.Get(), -kPointerTravel}}) {
        if (!pointer) continue;
        float y = pointer->anchoredPosition().y;
        auto one = Sequence::Create();
        one->Append(Tweens::AnchorPosY(*pointer, y + dy, 0.4f));
        one->Append(Tweens::AnchorPosY(*pointer, y, 0.4f));
        // Inserting at time 0 makes both pointers move at once; appending would run them one after
        // the other.
        bounce->Insert(0, one);
    }
    // Unscaled time keeps the bounce going while the dialog holds the pause.
    bounce->SetLoops(-1).SetUnscaledTime().SetLink(gameObject());
}

void SmallSpinRewardItem::OnDestroy() {
    if (bounce) bounce->Kill();
}

}  // namespace bm
